/*
 * Has the player build on the lowest free place. Setup opens the mask over that place, and a tap
 * in the hole comes back to OnPlaceClicked, which hands it on to the place. The step completes
 * only if the building manager's event has set built by the time that hand-over returns.
 */
#include "progression/tutorial/TutorialActionBuild.h"

#include "framework/camera/TouchReceiver.h"
#include "framework/registries/Static_Managers.h"
#include "platform/physics/BoxCollider.h"
#include "progression/ManagerTutorial.h"
#include "shelter/ManagerBuilding.h"

platform::GameObject* TutorialActionBuild::SelectPlace(const std::string& target) {
    ManagerBuilding* building = Static_Managers::ManagerBuilding();
    if (!building) return nullptr;
    const auto& places = target == "room" ? building->allRoomsFreeSpace : building->allLiftsFreeSpace;
    platform::GameObject* lowest = nullptr;
    // Starts at 2 to the 31st so that ordinary heights lie below it; with heights 4, -8 and -8 the
    // second place wins, as the third is not lower.
    float lowestY = 2147483648.0f;
    for (const auto& place : places)
        if (place && place->transform().GetPosition().y < lowestY) {
            lowest = place.Get();
            lowestY = place->transform().GetPosition().y;
        }
    return lowest;
}

bool TutorialActionBuild::Setup(ManagerTutorial& tutorial, const std::string& target) {
    tutorialManager = &tutorial;
    platform::GameObject* place = SelectPlace(target);
    auto* box = place ? place->GetComponent<platform::BoxCollider>() : nullptr;
    // Only a place shown for the picked card takes a tap.
    if (!box || !place->IsActiveInHierarchy() || !place->GetComponent<TouchReceiver>()) return false;
    selectedPlace = place;
    setUp = true;
    buildListener = Static_Managers::ManagerBuilding()->NewBuildingCreated.Subscribe([this] { built = true; });
    tutorial.LockCamera(this, true);
    const platform::Rect rect = GetObjectRect(*box);
    tutorial.PointArrowAt(rect);
    tutorial.FlipArrow();
    tutorial.ShowMask(rect, [this] { OnPlaceClicked(); });
    FollowBox(*box);
    return true;
}

void TutorialActionBuild::OnPlaceClicked() {
    // The place takes the tap as the player's own; the camera stays held meanwhile so that it does
    // not take the same tap for a tap on the world.
    if (auto* receiver = selectedPlace ? selectedPlace->GetComponent<TouchReceiver>() : nullptr) {
        // Press and release are both sent before built is read, since the building event has to
        // arrive during these calls.
        receiver->OnMouseDownManual();
        receiver->OnMouseUpManual();
    }
    if (!built) return tutorialManager->ActionFailed("nothing could be built on the place");
    // Cleaning comes first: a listener of the completion may show its own mask and arrow, which a
    // later clean-up would hide.
    Clean();
    Complete();
}

void TutorialActionBuild::Clean() {
    // Without a set-up of its own, a skip must not hide a mask or arrow that belongs to another
    // step.
    if (!setUp) return;
    setUp = false;
    StopFollowing();
    buildListener = {};
    tutorialManager->LockCamera(this, false);
    tutorialManager->HideMask();
    tutorialManager->HideArrow();
}
