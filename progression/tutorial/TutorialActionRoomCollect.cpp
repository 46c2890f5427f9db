/*
 * Works in two stages: a nested camera action waits until the room is in view, then the mask opens
 * over the room's collect button. The end of the first stage calls CameraFinished, and a click on
 * the button ends the second. The setUp flag covers only the second stage, so Skip ends the camera
 * stage separately.
 */
#include "progression/tutorial/TutorialActionRoomCollect.h"

#include "framework/camera/ManagerCamera.h"
#include "framework/registries/Static_Managers.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "progression/ManagerTutorial.h"
#include "progression/tutorial/TutorialActionCamera.h"

platform::ui::Button* TutorialActionRoomCollect::CollectButton(platform::GameObject& room, bool bonus) {
    platform::Transform* holder = room.transform().Find(bonus ? "Material/Panel/Button2" : "Material/Panel/Button1");
    return holder ? holder->gameObject().GetComponentInChildren<platform::ui::Button>(true) : nullptr;
}

bool TutorialActionRoomCollect::Setup(ManagerTutorial& tutorial, const std::string& target) {
    tutorialManager = &tutorial;
    platform::GameObject* room = tutorial.FindRoom(target);
    ManagerCamera* camera = Static_Managers::ManagerCamera();
    // The button only has to exist here; whether it is active is checked once the camera has
    // arrived.
    if (!room || !camera || !CollectButton(*room, bonusCollect)) return false;
    targetRoom = room;
    // The camera is already on its way when the nested action starts, so that action gets "null"
    // and just waits for the arrival.
    camera->ChangeToObjectCM(room, false);
    subAction = std::make_unique<TutorialActionCamera>();
    cameraDone = subAction->OnCompleted.Subscribe([this] { CameraFinished(); });
    subAction->Setup(tutorial, "null");
    return true;
}

void TutorialActionRoomCollect::CameraFinished() {
    // Only the link is dropped; subAction itself must stay alive, because its Complete is still
    // running this call.
    cameraDone = {};
    platform::ui::Button* button = targetRoom ? CollectButton(*targetRoom, bonusCollect) : nullptr;
    // Only a finished batch shows its collect buttons.
    if (!button || !button->gameObject().IsActiveInHierarchy())
        return tutorialManager->ActionFailed("the room has nothing to collect");
    targetButton = button;
    setUp = true;
    tutorialManager->LockCamera(this, true);
    clicked = button->onClick.Subscribe([this] { OnTargetClicked(); });
    const platform::Rect rect = GetUIRect(platform::ui::RectTransform::Of(button->gameObject()));
    // No callback is passed, so a tap in the hole reaches the real button and its onClick ends the
    // step.
    tutorialManager->ShowMask(rect, 3);
    tutorialManager->PointArrowAt(rect);
}

void TutorialActionRoomCollect::OnTargetClicked() {
    Clean();
    Complete();
}

void TutorialActionRoomCollect::Skip() {
    cameraDone = {};
    if (subAction) subAction->Skip();
    Clean();
}

void TutorialActionRoomCollect::Clean() {
    if (!setUp) return;
    setUp = false;
    clicked = {};
    tutorialManager->LockCamera(this, false);
    tutorialManager->HideArrow();
    tutorialManager->HideMask();
}
