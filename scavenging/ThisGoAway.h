#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"

namespace platform {
class TriggerVolume;
}

// A zone past the street's end: whatever walks into it is gone for good.
class ThisGoAway : public platform::Component {
public:
    platform::Ref<platform::TriggerVolume> trigger;  // editor-set: the zone

    void OnCreate() override;

private:
    platform::Subscription entered;
};
