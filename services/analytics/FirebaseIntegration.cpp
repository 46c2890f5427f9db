#include "services/analytics/FirebaseIntegration.h"

namespace Analytics::Integrations {

std::shared_ptr<FirebaseIntegration>& FirebaseIntegration::Slot() {
    static std::shared_ptr<FirebaseIntegration> instance;
    return instance;
}

FirebaseIntegration& FirebaseIntegration::GetInstance() {
    // The services come first: installing them (the desktop ones, on first use) starts a new gate.
    AnalyticsServices::Main();
    auto& slot = Slot();
    if (!slot) {
        slot.reset(new FirebaseIntegration());
        slot->Start();
    }
    return *slot;
}

void FirebaseIntegration::Start() {
    // A check that ends after its gate was replaced (new services) changes nothing.
    std::weak_ptr<FirebaseIntegration> self = Slot();
    AnalyticsServices::Main().CheckDependencies([self](bool) {
        if (auto gate = self.lock()) gate->OnIntegrationChecked();
    });
}

void FirebaseIntegration::SendEvent(FirebaseEvent e) {
    std::lock_guard lock(eventsLock);
    if (integrationChecked)
        e.Send();
    else
        queuedEvents.push_back(std::move(e));
}

void FirebaseIntegration::OnIntegrationChecked() {
    std::lock_guard lock(eventsLock);
    integrationChecked = true;
    for (auto& e : queuedEvents) e.Send();
    queuedEvents.clear();
}

} // namespace Analytics::Integrations
