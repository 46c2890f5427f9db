#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Hook.h"
#include "platform/events/Subscription.h"

class ManagerBuilding;
class ManagerCamera;
class ManagerIncome;
class ManagerUI;
namespace platform {
class GameObject;
}  // namespace platform

// Build mode: a card picked in the build panel shows the free places of its kind, a tap on one
// builds there, Cancel ends it; and the lift's destroy button that goes with a selected lift.
class ManagerBuildMode : public platform::Component {
public:
    // The lift's destroy button asks to destroy that lift; the destroy popup answers, and runs
    // destroy once it is paid.
    static inline platform::Hook<platform::GameObject&, const std::function<void()>&> LiftDestroyAsked;

    // Editor-set.
    platform::Ref<ManagerUI> managerUI;
    platform::Ref<platform::GameObject> backlightPanel;
    platform::Ref<platform::GameObject> buildButton;
    platform::Ref<platform::GameObject> buildButtonCancel;
    platform::Ref<platform::GameObject> buttonDestroyLift;
    platform::Ref<ManagerIncome> managerIncome;
    platform::Ref<ManagerCamera> managerCamera;
    platform::Ref<ManagerBuilding> managerBuilding;

    platform::Ref<platform::GameObject> preBuildCard;

    void FreePlacesForBuildingShow(platform::GameObject& card);
    void FreePlacesForBuildingHide();
    // Builds the picked card's room on the tapped place. The cans are checked again here, since
    // they may have gone down while the player chose the place; false when nothing was built.
    bool BuildHere(const std::vector<int>& x, const std::vector<int>& y, platform::GameObject* replace);
    void SwapButtonsBuildAndBuildCancel();
    bool IsBuildModeOn() const;
    void ShowDestroyButtonLift(bool show);

    void OnCreate() override;

private:
    // Turns the view to the free places just marked.
    void ShowFreePlaces();
    // The one place a build is paid.
    bool PayForBuild(int price);
    platform::GameObject* SelectedRoom() const;
    platform::Subscription destroyLiftClick;
    platform::Subscription roomSelected;
};
