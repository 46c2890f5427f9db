#pragma once

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"
#include "progression/tutorial/TutorialAction.h"

class ThisRoomProduction;

// Leads the player to the production room of the target's name (selecting it first unless the
// camera is on it already) and to the speed-up button of its panel, again after every press, and
// completes when the room's batch is finished.
class TutorialActionRoomSpeedup final : public TutorialAction {
public:
    static constexpr float CHECK_SECONDS = 0.1f;
    // The speed-up button of the open room panel, below the UI canvas.
    static constexpr const char* SPEED_UP_BUTTON = "PanelRoom/View/Info Panel/SpeedUp/Button";

    bool Setup(ManagerTutorial& tutorial, const std::string& target) override;
    void Skip() override;

private:
    // False when the sub-action finds nothing to point at.
    bool SetupSelect();
    bool SetupSpeedUp();
    void RoomSelected();
    void RoomSpeededUp();
    void Check();

    platform::Ref<platform::GameObject> targetRoom;
    platform::Ref<ThisRoomProduction> targetRoomProduction;
    TutorialLoop checkSequence;
    std::unique_ptr<TutorialAction> subAction;
    platform::Subscription subDone;
    // Sub-actions that completed while their own call was still running.
    std::vector<std::unique_ptr<TutorialAction>> finished;
};
