#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/analytics/AnalyticsServices.h"

namespace Analytics::Integrations {

// One service's record of an event, built in that service's value format.
class IntegrationEvent {
public:
    explicit IntegrationEvent(std::string eventId) : eventId(std::move(eventId)) {}
    virtual ~IntegrationEvent() = default;

    virtual IntegrationEvent& AddParam(const std::string& id, const std::string& value) = 0;
    virtual IntegrationEvent& AddParam(const std::string& id, double value) = 0;
    virtual IntegrationEvent& AddParam(const std::string& id, int value) = 0;
    virtual IntegrationEvent& AddParam(const std::string& id, std::int64_t value) = 0;
    virtual void Send() = 0;

    std::string eventId;
};

// The main service's record: a parameter array of the length declared at creation.
class FirebaseEvent final : public IntegrationEvent {
public:
    FirebaseEvent(std::string eventId, int paramsAmount);
    IntegrationEvent& AddParam(const std::string& id, const std::string& value) override;
    IntegrationEvent& AddParam(const std::string& id, double value) override;
    IntegrationEvent& AddParam(const std::string& id, int value) override;
    IntegrationEvent& AddParam(const std::string& id, std::int64_t value) override;
    void Send() override;

    std::optional<std::vector<MainParameter>> parameters;   // none when 0 were declared
    int currentParam = 0;

private:
    IntegrationEvent& Put(MainParameter p);
};

// The attribution service's record: every value as text.
class AppsFlyerEvent final : public IntegrationEvent {
public:
    using IntegrationEvent::IntegrationEvent;
    IntegrationEvent& AddParam(const std::string& id, const std::string& value) override;
    IntegrationEvent& AddParam(const std::string& id, double value) override;
    IntegrationEvent& AddParam(const std::string& id, int value) override;
    IntegrationEvent& AddParam(const std::string& id, std::int64_t value) override;
    void Send() override;

    // At most two decimals, no trailing zeros, a point as separator whatever the locale.
    static std::string FormatNumber(double value);

    std::map<std::string, std::string> parameters;

private:
    IntegrationEvent& Put(const std::string& id, std::string text);
};

// The social service's record: values keep their kind.
class FBEvent final : public IntegrationEvent {
public:
    using IntegrationEvent::IntegrationEvent;
    IntegrationEvent& AddParam(const std::string& id, const std::string& value) override;
    IntegrationEvent& AddParam(const std::string& id, double value) override;
    IntegrationEvent& AddParam(const std::string& id, int value) override;
    IntegrationEvent& AddParam(const std::string& id, std::int64_t value) override;
    void Send() override;

    std::map<std::string, SocialValue> parameters;

private:
    IntegrationEvent& Put(const std::string& id, SocialValue value);
};

} // namespace Analytics::Integrations
