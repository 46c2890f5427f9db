#pragma once

#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"
#include "progression/tutorial/TutorialAction.h"

namespace platform::ui {
class Button;
}  // namespace platform::ui

// Completes when the button at the target path below the UI canvas is clicked. The mask's hole
// and the arrow keep up with the button while it moves; the popups' dimmers stay away meanwhile.
class TutorialActionUIButton final : public TutorialAction {
public:
    bool Setup(ManagerTutorial& tutorial, const std::string& target) override;
    void Skip() override { Clean(); }

private:
    void UpdatePositions();
    void OnTargetClicked();
    void Clean();

    platform::Ref<platform::ui::Button> targetButton;
    platform::Subscription clicked;
    TutorialLoop updatePositionSeq;
    bool setUp = false;
};
