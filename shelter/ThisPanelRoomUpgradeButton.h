#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
namespace ui {
class Text;
}  // namespace ui
}  // namespace platform

// The room panel's upgrade button: its arrow bounces while the player can pay the upgrade.
class ThisPanelRoomUpgradeButton : public platform::Component {
public:
    static constexpr float JUMP_POWER = 15;
    static constexpr float JUMP_SECONDS = 0.5f;

    platform::Ref<platform::GameObject> arrow;
    platform::Ref<platform::ui::Text> text;

    // A button made again starts still.
    void OnEnable() override;
    void AnimateArrow();
};
