#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/analytics/IntegrationEvents.h"

namespace Analytics {

// One event being built for the three analytics services; built, sent once, dropped.
// A parameter beyond the declared number, or a key given twice, is left out of all three
// records and logged: a slip in reporting never stops the game code that reports.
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
    // Why parameters were left out, one line each; empty for a well-formed event.
    std::vector<std::string> problems;

private:
    // Why the three records cannot all take the parameter; empty when they can.
    std::string Refusal(const std::string& id) const;
    template <class V>
    AnalyticsEvent& Add(const std::string& id, V value);
};

class Analytics {
public:
    // paramsAmount is the exact number of parameters the caller adds.
    static AnalyticsEvent CreateEvent(const std::string& eventId, int paramsAmount) { return {eventId, paramsAmount}; }
};

} // namespace Analytics
