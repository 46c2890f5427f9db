#include "services/analytics/Analytics.h"

#include "services/analytics/FirebaseIntegration.h"

namespace Analytics {

AnalyticsEvent::AnalyticsEvent(const std::string& eventId, int paramsAmount)
    : firebaseEvent(eventId, paramsAmount), appsFlyerEvent(eventId), fbEvent(eventId) {}

// Each parameter goes to the three records in turn; a failure stops it before the later ones.
template <class V>
AnalyticsEvent& AnalyticsEvent::Add(const std::string& id, V value) {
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
