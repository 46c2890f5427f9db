/*
 * Builds one analytics event as three service-specific records and sends it to all three services.
 * The AddParam overloads forward to Add, which lets Refusal check the parameter first and then
 * writes the same id and value to every record. Send passes a copy of the main record to the gate,
 * which may hold it until the start-up check ends, while the other two go to their services
 * directly.
 */
#include "services/analytics/Analytics.h"

#include "platform/core/Log.h"
#include "services/analytics/FirebaseIntegration.h"

namespace Analytics {

AnalyticsEvent::AnalyticsEvent(const std::string& eventId, int paramsAmount)
    : firebaseEvent(eventId, paramsAmount), appsFlyerEvent(eventId), fbEvent(eventId) {}

std::string AnalyticsEvent::Refusal(const std::string& id) const {
    const int declared = firebaseEvent.parameters ? static_cast<int>(firebaseEvent.parameters->size()) : 0;
    // currentParam counts the filled slots: with 2 declared, a third parameter finds 2 >= 2 and is
    // refused.
    if (firebaseEvent.currentParam >= declared)
        return "Analytics event '" + firebaseEvent.eventId + "' declared " + std::to_string(declared) +
               " parameters; '" + id + "' is one more and is left out.";
    // The attribution map is searched because the main record is a plain array and would take a
    // repeated id.
    if (appsFlyerEvent.parameters.contains(id))
        return "Analytics event '" + firebaseEvent.eventId + "' got the parameter '" + id +
               "' twice; the second is left out.";
    return {};
}

// Checked before any record takes it, so that the three stay alike.
template <class V>
AnalyticsEvent& AnalyticsEvent::Add(const std::string& id, V value) {
    if (std::string problem = Refusal(id); !problem.empty()) {
        platform::Log::Error(problem);
        problems.push_back(std::move(problem));
        return *this;
    }
    firebaseEvent.AddParam(id, value);
    appsFlyerEvent.AddParam(id, value);
    fbEvent.AddParam(id, value);
    return *this;
}

AnalyticsEvent& AnalyticsEvent::AddParam(const std::string& id, const std::string& value) { return Add(id, value); }
AnalyticsEvent& AnalyticsEvent::AddParam(const std::string& id, double value) { return Add(id, value); }
AnalyticsEvent& AnalyticsEvent::AddParam(const std::string& id, int value) { return Add(id, value); }
AnalyticsEvent& AnalyticsEvent::AddParam(const std::string& id, std::int64_t value) { return Add(id, value); }

void AnalyticsEvent::Send() {
    Integrations::FirebaseIntegration::GetInstance().SendEvent(firebaseEvent);
    appsFlyerEvent.Send();
    fbEvent.Send();
}

} // namespace Analytics
