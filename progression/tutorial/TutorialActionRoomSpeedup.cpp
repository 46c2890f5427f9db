/*
 * Leads the player to select a room and press its speed-up button until production is complete.
 * Each stage is a nested action: RoomSelected starts the speed-up stage, and RoomSpeededUp starts
 * it again while production is unfinished. Check polls the production beside this chain and alone
 * completes the step, however production came to its end.
 */
#include "progression/tutorial/TutorialActionRoomSpeedup.h"

#include "framework/camera/ManagerCamera.h"
#include "framework/registries/Static_Managers.h"
#include "progression/ManagerTutorial.h"
#include "progression/tutorial/TutorialActionSelect.h"
#include "progression/tutorial/TutorialActionUIButton.h"
#include "shelter/ThisRoomProduction.h"

bool TutorialActionRoomSpeedup::Setup(ManagerTutorial& tutorial, const std::string& target) {
    tutorialManager = &tutorial;
    platform::GameObject* room = tutorial.FindRoom(target);
    auto* production = room ? room->GetComponent<ThisRoomProduction>() : nullptr;
    if (!production) return false;
    targetRoom = room;
    targetRoomProduction = production;
    const ManagerCamera* camera = Static_Managers::ManagerCamera();
    // If the camera already follows the room, the select stage is left out. Both set-ups store
    // subAction even when they fail, so it can be skipped here.
    if (!(camera && camera->GetCurrentFollow() == room ? SetupSpeedUp() : SetupSelect())) {
        subAction->Skip();
        return false;
    }
    checkSequence.Start(CHECK_SECONDS, [this] { Check(); }, true);
    return true;
}

bool TutorialActionRoomSpeedup::SetupSelect() {
    auto select = std::make_unique<TutorialActionRoomSelect>();
    subDone = select->OnCompleted.Subscribe([this] { RoomSelected(); });
    const bool ready = select->Setup(*tutorialManager, targetRoom->name);
    // The old action may be the one whose completion is running right now, so it is parked instead
    // of destroyed, and Check frees it later.
    if (subAction) finished.push_back(std::move(subAction));
    subAction = std::move(select);
    if (ready) tutorialManager->ShowGuiBlend(false);
    return ready;
}

bool TutorialActionRoomSpeedup::SetupSpeedUp() {
    auto button = std::make_unique<TutorialActionUIButton>();
    subDone = button->OnCompleted.Subscribe([this] { RoomSpeededUp(); });
    const bool ready = button->Setup(*tutorialManager, SPEED_UP_BUTTON);
    if (subAction) finished.push_back(std::move(subAction));
    subAction = std::move(button);
    if (ready) tutorialManager->ShowGuiBlend(true);
    return ready;
}

void TutorialActionRoomSpeedup::RoomSelected() {
    subDone = {};
    if (!SetupSpeedUp()) tutorialManager->ActionFailed("the room panel shows no speed-up button");
}

void TutorialActionRoomSpeedup::RoomSpeededUp() {
    subDone = {};
    // Once production is complete no further button is set up, and the next Check ends the step.
    if (targetRoomProduction && !targetRoomProduction->complete && !SetupSpeedUp())
        tutorialManager->ActionFailed("the room panel shows no speed-up button");
}

void TutorialActionRoomSpeedup::Check() {
    finished.clear();
    // A production that no longer exists counts as finished too.
    if (targetRoomProduction && !targetRoomProduction->complete) return;
    Skip();
    Complete();
}

void TutorialActionRoomSpeedup::Skip() {
    checkSequence.Stop();
    subDone = {};
    if (subAction) subAction->Skip();
}
