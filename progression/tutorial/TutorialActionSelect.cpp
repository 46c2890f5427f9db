/*
 * Leaves a hole in the mask over one world object, waits for a tap in it, then plays that tap on
 * the object itself and completes. Setup makes its checks before it touches the camera or the
 * mask, so a false return leaves nothing to undo. After that, setUp stands for the held lock, mask
 * and arrow, which both Selected and Skip give back through Clean. The subclasses differ in where
 * Find looks up the name.
 */
#include "progression/tutorial/TutorialActionSelect.h"

#include "framework/camera/ManagerCamera.h"
#include "framework/camera/TouchReceiver.h"
#include "framework/registries/Static_Managers.h"
#include "platform/core/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "progression/ManagerTutorial.h"

bool TutorialActionObjectSelect::Setup(ManagerTutorial& tutorial, const std::string& target) {
    // Find reads this pointer, so it has to be set before the lookup.
    tutorialManager = &tutorial;
    platform::GameObject* found = Find(target);
    auto* box = found ? found->GetComponent<platform::BoxCollider>() : nullptr;
    if (!box || !found->GetComponent<TouchReceiver>()) return false;
    targetObject = found;
    setUp = true;
    const platform::Rect rect = GetObjectRect(*box);
    // A target out of sight could never be tapped: the camera goes to it, the hole following.
    const platform::Rect screen{0, 0, static_cast<float>(platform::Screen::Width()), static_cast<float>(platform::Screen::Height())};
    // The test is on the centre: a target partly off the screen with its centre in view leaves the
    // camera alone.
    if (ManagerCamera* camera = Static_Managers::ManagerCamera(); camera && !screen.Contains(rect.Center()))
        camera->ChangeToObjectCM(found, false);
    tutorial.LockCamera(this, true);
    tutorial.ShowMask(rect, [this] { Selected(); });
    tutorial.PointArrowAt(rect);
    FollowBox(*box);
    return true;
}

void TutorialActionObjectSelect::Selected() {
    platform::Ref<platform::GameObject> object = targetObject;
    // The camera is free again before the object takes the tap, which may move it.
    Clean();
    if (auto* receiver = object ? object->GetComponent<TouchReceiver>() : nullptr) {
        receiver->OnMouseDownManual();
        receiver->OnMouseUpManual();
    }
    Complete();
}

void TutorialActionObjectSelect::Clean() {
    // Skip can come after Selected has already cleaned up; the flag makes the second call do
    // nothing.
    if (!setUp) return;
    setUp = false;
    StopFollowing();
    tutorialManager->LockCamera(this, false);
    tutorialManager->HideMask();
    tutorialManager->HideArrow();
}

platform::GameObject* TutorialActionHumanSelect::Find(const std::string& name) const { return tutorialManager->FindHuman(name); }

platform::GameObject* TutorialActionRoomSelect::Find(const std::string& name) const { return tutorialManager->FindRoom(name); }
