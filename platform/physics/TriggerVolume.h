#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Hook.h"
#include "platform/physics/BoxCollider.h"

namespace platform {

// Makes the box collider of its object a trigger volume: after each frame's moves it reports the
// colliders that came into the box and those that left it (gone or disabled ones leave too).
class TriggerVolume : public Component {
public:
    Hook<BoxCollider&> entered;
    Hook<BoxCollider&> exited;

    void OnLateFrame() override;
    void OnDisable() override;

private:
    std::vector<Ref<BoxCollider>> inside;
};

}  // namespace platform
