/*
 * Turns each parameter into the form that one service takes and hands the finished record to that
 * service. The main record fills an array of fixed length in the order of the calls, the
 * attribution record turns every value into text, and the social record keeps the value's type.
 * The last two are maps, so they go out sorted by id and refuse a repeated one. Put throws on a
 * parameter that does not fit; AnalyticsEvent::Add checks for the same cases beforehand.
 */
#include "services/analytics/IntegrationEvents.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Analytics::Integrations {

FirebaseEvent::FirebaseEvent(std::string id, int paramsAmount) : IntegrationEvent(std::move(id)) {
    // Zero or a negative number leaves the optional empty, and Send then uses the LogEvent without
    // a parameter list.
    if (paramsAmount > 0) parameters.emplace(static_cast<std::size_t>(paramsAmount));
}

IntegrationEvent& FirebaseEvent::Put(MainParameter p) {
    if (!parameters || currentParam >= static_cast<int>(parameters->size()))
        throw std::out_of_range("Event '" + eventId + "' got more parameters than it declared.");
    (*parameters)[static_cast<std::size_t>(currentParam++)] = std::move(p);
    return *this;
}

IntegrationEvent& FirebaseEvent::AddParam(const std::string& id, const std::string& value) { return Put({id, value}); }
IntegrationEvent& FirebaseEvent::AddParam(const std::string& id, double value) { return Put({id, value}); }
// MainParameter has no int alternative, so an int is widened explicitly and arrives just like an
// int64 of the same value.
IntegrationEvent& FirebaseEvent::AddParam(const std::string& id, int value) { return Put({id, std::int64_t{value}}); }
IntegrationEvent& FirebaseEvent::AddParam(const std::string& id, std::int64_t value) { return Put({id, value}); }

// With 3 declared and 2 filled, the first 2 are sent. With none filled the list is empty, but the
// overload with a list is still the one called.
void FirebaseEvent::Send() {
    // Entries a caller declared but never filled are not sent as blank parameters.
    if (parameters)
        AnalyticsServices::Main().LogEvent(
            eventId, std::vector<MainParameter>(parameters->begin(), parameters->begin() + currentParam));
    else
        AnalyticsServices::Main().LogEvent(eventId);
}

std::string AppsFlyerEvent::FormatNumber(double value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    std::string text(buffer, ec == std::errc() ? end : buffer);
    // Only zeros behind the point are cut: 2.50 becomes 2.5, and 3.00 becomes "3." and then 3.
    // Without a point the loop would eat the zeros of a number such as 100.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // A small negative value such as -0.001 rounds to -0.00, which the trimming turns into -0.
    if (text == "-0") text = "0";
    return text;
}

IntegrationEvent& AppsFlyerEvent::Put(const std::string& id, std::string text) {
    // emplace leaves an existing entry alone, so the first value stands when this throws.
    if (!parameters.emplace(id, std::move(text)).second)
        throw std::invalid_argument("Event '" + eventId + "' got the parameter '" + id + "' twice.");
    return *this;
}

IntegrationEvent& AppsFlyerEvent::AddParam(const std::string& id, const std::string& value) { return Put(id, value); }
IntegrationEvent& AppsFlyerEvent::AddParam(const std::string& id, double value) { return Put(id, FormatNumber(value)); }
IntegrationEvent& AppsFlyerEvent::AddParam(const std::string& id, int value) { return Put(id, std::to_string(value)); }
IntegrationEvent& AppsFlyerEvent::AddParam(const std::string& id, std::int64_t value) { return Put(id, std::to_string(value)); }

void AppsFlyerEvent::Send() { AnalyticsServices::Attribution().SendEvent(eventId, parameters); }

IntegrationEvent& FBEvent::Put(const std::string& id, SocialValue value) {
    if (!parameters.emplace(id, std::move(value)).second)
        throw std::invalid_argument("Event '" + eventId + "' got the parameter '" + id + "' twice.");
    return *this;
}

IntegrationEvent& FBEvent::AddParam(const std::string& id, const std::string& value) { return Put(id, value); }
IntegrationEvent& FBEvent::AddParam(const std::string& id, double value) { return Put(id, value); }
IntegrationEvent& FBEvent::AddParam(const std::string& id, int value) { return Put(id, value); }
IntegrationEvent& FBEvent::AddParam(const std::string& id, std::int64_t value) { return Put(id, value); }

void FBEvent::Send() { AnalyticsServices::Social().LogAppEvent(eventId, parameters); }

} // namespace Analytics::Integrations
