/*
 * Blocks touches while the camera travels and checks every 0.1 seconds whether it has arrived.
 * Setup may turn the camera to a target first; Check then asks CameraSettled, cleans up and
 * completes. With no followed object or no main camera there is nothing to wait for, and the view
 * counts as settled.
 */
#include "progression/tutorial/TutorialActionCamera.h"

#include <climits>
#include <cmath>

#include "framework/camera/ManagerCamera.h"
#include "framework/registries/Static_Managers.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/VirtualCamera.h"
#include "progression/ManagerTutorial.h"

bool TutorialActionCamera::Setup(ManagerTutorial& tutorial, const std::string& target) {
    tutorialManager = &tutorial;
    ManagerCamera* camera = Static_Managers::ManagerCamera();
    platform::GameObject* follow = nullptr;
    // The word "null" keeps the camera's present course, while an empty or unknown path fails
    // before anything is locked.
    if (target != "null") {
        platform::Transform* found = camera && !target.empty() ? camera->transform().Find(target) : nullptr;
        if (!found) return false;
        follow = &found->gameObject();
    }
    setUp = true;
    tutorial.LockCamera(this, true);
    // Everything blocked, and never darkened.
    tutorial.ShowMask({}, INT_MAX);
    if (follow) camera->ChangeToObjectCM(follow, true);
    turned = follow != nullptr;
    checkSequence.Start(CHECK_SECONDS, [this] { Check(); });
    return true;
}

bool TutorialActionCamera::CameraSettled() {
    const ManagerCamera* camera = Static_Managers::ManagerCamera();
    const platform::GameObject* current = camera ? camera->currentCamera.Get() : nullptr;
    const auto* view = current ? current->GetComponent<platform::VirtualCamera>() : nullptr;
    const platform::GameObject* follow = view ? view->GetFollow() : nullptr;
    const platform::Camera* main = platform::Camera::Main();
    if (!follow || !main) return true;
    // Where the view keeps its middle: the target, moved aside for its panel.
    const platform::Vector3 goal = follow->transform().GetPosition();
    const platform::Vector3 at = main->transform().GetPosition();
    // With a goal x of 10 and an offset of 2, the camera must be between 11.5 and 12.5; z is not
    // compared.
    return std::abs(at.x - goal.x - view->followOffset.x) < SETTLED_DISTANCE &&
           std::abs(at.y - goal.y - view->followOffset.y) < SETTLED_DISTANCE;
}

void TutorialActionCamera::Check() {
    if (!CameraSettled()) return;
    if (ManagerCamera* camera = Static_Managers::ManagerCamera(); camera && turned) camera->KeepView();
    // The mask must be down before completion is raised: TutorialActionRoomCollect shows its own
    // mask from that very event.
    Clean();
    Complete();
}

void TutorialActionCamera::Clean() {
    if (!setUp) return;
    setUp = false;
    checkSequence.Stop();
    tutorialManager->HideMask();
    tutorialManager->LockCamera(this, false);
}
