#pragma once

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"
#include "progression/tutorial/TutorialAction.h"

namespace platform::ui {
class Button;
}  // namespace platform::ui

// Brings the camera to the room of the target's name, then completes when the player collects its
// batch with the single (or, for the bonus, the doubled) collect button of its panel.
class TutorialActionRoomCollect final : public TutorialAction {
public:
    explicit TutorialActionRoomCollect(bool bonus) : bonusCollect(bonus) {}

    bool Setup(ManagerTutorial& tutorial, const std::string& target) override;
    void Skip() override;

    // The collect button of a room's panel: "Material/Panel/Button1" or "Button2" below the room.
    static platform::ui::Button* CollectButton(platform::GameObject& room, bool bonus);

private:
    void CameraFinished();
    void OnTargetClicked();
    void Clean();

    bool bonusCollect;
    platform::Ref<platform::GameObject> targetRoom;
    platform::Ref<platform::ui::Button> targetButton;
    platform::Subscription clicked;
    platform::Subscription cameraDone;
    std::unique_ptr<TutorialAction> subAction;
    bool setUp = false;
};
