#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ManagerUI;

// Keeps a selection frame of the interface over a world object's collider.
class ManagerSelectedHuman : public platform::Component {
public:
    // Editor-set: the frame, an element of an overlay canvas.
    platform::Ref<platform::GameObject> select;

    platform::Ref<ManagerUI> managerUI;

    void OnFirstFrame() override;
    // Places the frame over the target's box collider as the main camera shows it.
    void UpdateSelectPosition(platform::GameObject& target);
};
