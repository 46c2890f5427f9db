#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class GraphicRaycaster;
}

// On a world canvas over a scene object: while active, its raycaster is one the camera asks, so
// a tap on one of its buttons is the button's and not a touch of the world behind it.
class WorldCanvasRaycaster : public platform::Component {
public:
    platform::Ref<platform::ui::GraphicRaycaster> raycaster;  // editor-set: the canvas's

    void OnEnable() override;
    void OnDisable() override;
};
