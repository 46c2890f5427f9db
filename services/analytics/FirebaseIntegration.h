#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "services/analytics/IntegrationEvents.h"

namespace Analytics::Integrations {

// The gate in front of the main service: its records wait until the service's
// start-up check has finished (whatever its result), then go out in order.
class FirebaseIntegration {
public:
    static FirebaseIntegration& GetInstance();
    void SendEvent(FirebaseEvent e);

private:
    friend class AnalyticsServices;
    FirebaseIntegration() = default;
    void Start();
    void OnIntegrationChecked();
    static std::shared_ptr<FirebaseIntegration>& Slot();

    bool integrationChecked = false;
    std::vector<FirebaseEvent> queuedEvents;
    std::mutex eventsLock;
};

} // namespace Analytics::Integrations
