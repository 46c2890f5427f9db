#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"
#include "platform/math/Vector.h"
#include "platform/routines/Routine.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "shelter/Rooms.h"

class ManagerBuilding;
class ManagerCamera;
class ManagerIncome;
class ThisPanelDestroyBuilding;
namespace platform {
class GameObject;
class Transform;
}  // namespace platform

// The hub of the main screen's interface: the big panels, the current selection, the
// one-touch swallow flag the camera honours, and build mode.
class ManagerUI : public platform::Component {
public:
    static constexpr float COLLECT_MOVE_TIME = 1.0f;
    static constexpr platform::Ease COLLECT_EASE = platform::Ease::OutCubic;

    static ManagerUI* Instance() { return instance; }

    // Editor-set.
    platform::Ref<platform::GameObject> canvas;  // parent of the flying icons
    platform::Ref<platform::GameObject> mainTopPanel;
    platform::Ref<platform::GameObject> backlightPanel;
    platform::Ref<platform::GameObject> buildPanel;
    platform::Ref<platform::GameObject> buildPanelCards;
    platform::Ref<platform::GameObject> buildButton;
    platform::Ref<platform::GameObject> buildButtonCancel;
    platform::Ref<ThisPanelDestroyBuilding> panelDestroyBuilding;
    platform::Ref<ManagerIncome> managerIncome;
    platform::Ref<ManagerCamera> managerCamera;
    platform::Ref<ManagerBuilding> managerBuilding;
    platform::Ref<platform::GameObject> buttonDestroyLift;

    platform::Ref<platform::GameObject> selectedHuman;
    platform::Ref<platform::GameObject> selectedRoom;
    platform::Ref<platform::GameObject> selectedScavengerCard;
    // A panel closed (or opened) on this touch: the camera ignores the touch's next frame.
    bool lastClickCloseUI = false;
    platform::Ref<platform::GameObject> preBuildCard;
    platform::Sequence sequenceHumans;
    platform::Sequence sequenceScrap;

    void OnCreate() override;
    void OnDestroy() override;
    void OnFirstFrame() override;

    void FreePlacesForBuildingShow(platform::GameObject& card);
    void FreePlacesForBuildingHide();
    // Builds the picked card's room on the tapped place. The cans are checked again here, since
    // they may have gone down while the player chose the place; false when nothing was built.
    bool BuildHere(const std::vector<int>& x, const std::vector<int>& y, platform::GameObject* replace);
    void SwapButtonsBuildAndBuildCancel();
    bool IsBuildModeOn() const;
    void ShowDestroyButtonLift(bool show);

    // The amount is credited at once; then one icon flies to the top bar, on scaled time. point is
    // a position on the canvas.
    void CollectCansUIFromCanvas(platform::Vector3 point, int amount, float moveTime);
    // From a point of the world, seen through the rendering camera.
    void CollectCansUIFromGlobal(platform::Vector3 point, int amount, float moveTime);
    void CollectItemsUIFromGlobal(platform::Vector3 point, float moveTime);
    // Only the icon: a can flies from a point of the world to the top bar; nothing is added.
    void FlyCansFromGlobal(platform::Vector3 point, float moveTime);
    // Pills and water only; their counters show the new stock when the icon lands.
    void CollectMaterialFromCanvas(Rooms::Material material, int amount, platform::Vector3 point, float moveTime);
    // The one road of a flying icon: the template iconTemplate flies from a canvas point to the
    // target. Whatever it stands for must be credited before: the flight is only a picture, so a
    // quit, a save or a freeze meanwhile loses nothing. onArrival, for the picture too (a counter
    // that changes as the icon lands), runs when it arrives; not at all when the icon goes first.
    void FlyIcon(const std::string& iconTemplate, platform::Vector3 from, platform::GameObject* target, float moveTime,
                 std::function<void()> onArrival = {});
    // The top bar's icon of a resource ("can", "pill", "water", "items"), or none.
    platform::GameObject* TopBarIcon(const std::string& resource) const;
    // A point of the world as the overlay canvas places it.
    platform::Vector3 CanvasPointOf(platform::Vector3 world) const;

    void AnimationShelterIsFullStart(bool playOnce);
    // Lets the running hobo-counter pulse finish its current beat, then stops it.
    void SheletrIsFullAnimationStop();
    void AnimationScrapCapIsFullStart();

private:
    // The one place a build is paid.
    bool PayForBuild(int price);
    void CollectCans(platform::Vector3 point, int amount, float moveTime, const char* place);
    platform::Sequence Pulse(const char* counter);
    platform::Subscription destroyLiftClick;

    static inline ManagerUI* instance = nullptr;
};
