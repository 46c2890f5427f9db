#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
namespace ui {
class RectTransform;
}
}  // namespace platform

// Stacks the children of a container top down, late in every frame, and sizes a
// rectangle to the stack (one gap after the last child included).
class GridYController : public platform::Component {
public:
    platform::Ref<platform::ui::RectTransform> m_myRect;
    platform::Ref<platform::GameObject> m_parnet;
    float m_space = 0;  // gap below each child

    void OnLateFrame() override;
};
