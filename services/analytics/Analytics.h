#pragma once

#include <cstdint>
#include <string>

#include "services/analytics/IntegrationEvents.h"

namespace Analytics {

// One event being built for the three analytics services; built, sent once, dropped.
class AnalyticsEvent {
public:
    AnalyticsEvent(const std::string& eventId, int paramsAmount);

    AnalyticsEvent& AddParam(const std::string& id, const std::string& value);
    AnalyticsEvent& AddParam(const std::string& id, const char* value) { return AddParam(id, std::string(value)); }
    AnalyticsEvent& AddParam(const std::string& id, double value);
    AnalyticsEvent& AddParam(const std::string& id, int value);
    AnalyticsEvent& AddParam(const std::string& id, std::int64_t value);
    void Send();

    Integrations::FirebaseEvent firebaseEvent;
    Integrations::AppsFlyerEvent appsFlyerEvent;
    Integrations::FBEvent fbEvent;

private:
    template <class V>
    AnalyticsEvent& Add(const std::string& id, V value);
};

class Analytics {
public:
    // paramsAmount is the exact number of parameters the caller adds.
    static AnalyticsEvent CreateEvent(const std::string& eventId, int paramsAmount) { return {eventId, paramsAmount}; }
};

} // namespace Analytics
