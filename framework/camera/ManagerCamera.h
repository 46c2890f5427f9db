#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/camera/CameraLocker.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector.h"
#include "platform/physics/RaycastHit.h"

namespace platform {
class VirtualCamera;
namespace ui {
class GraphicRaycaster;
}
} // namespace platform

// The one owner of touch in the main scene: pans with one finger, zooms with two or
// the wheel, picks the touched hobo, room or exit door and forwards press, drag and
// release to it, and switches between the main, ghost and object virtual cameras.
class ManagerCamera : public platform::Component {
public:
    static constexpr float ZOOM_IN = 2.75f;
    static constexpr float ZOOM_OUT = 1.25f;
    static constexpr float ZOOM_SPEED = 0.1f;
    // World units along z per wheel notch at the start distance; nearer it is less, farther more,
    // so that each notch changes the view by the same share.
    static constexpr float WHEEL_STEP = 2.0f;
    // The pinch constant was tuned in pixels of a 1080 × 1920 screen.
    static constexpr float REFERENCE_SCREEN_HEIGHT = 1920.0f;

    // Editor-set.
    std::vector<platform::Ref<platform::ui::GraphicRaycaster>> raycasters;
    platform::Ref<platform::GameObject> cameraMainCM;
    platform::Ref<platform::GameObject> cameraGhostCM;
    platform::Ref<platform::GameObject> cameraObjectCM;
    platform::Ref<platform::GameObject> mapBoundry;
    platform::Ref<platform::GameObject> m_roomsFocusObject;
    // Where a framed object shows: the share of the screen its panel leaves free (x and y from the top
    // left, width and height), for rooms and for hobos.
    platform::Rect roomViewArea{0, 0.12f, 1, 0.69f};
    platform::Rect hoboViewArea{0.33f, 0.12f, 0.67f, 0.78f};
    // The size framed for a target without a box (the rooms' focus of an assignment).
    platform::Vector2 plainFrameSize{12, 9};
    // What the built shelter covers in world units: the wheel and the pinch may step back until it fits.
    std::function<platform::Rect()> builtArea;

    platform::Ref<platform::GameObject> currentCamera;
    CameraLocker locker;

    float zAxisLook = 0;
    float currentZoom = 1;
    float boundryLeft = 0, boundryRight = 0, boundryUp = 0, boundryDown = 0;
    float zAxisStandard = -10;
    // The main view when an object view took over, to go back to when it ends.
    std::optional<platform::Vector3> mainViewBeforeObject;

    void OnFirstFrame() override;
    void OnFrame() override;

    void ChangeToMainCM();
    void ChangeToObjectCM(platform::GameObject* follow, bool select);
    void ChangeToGhostCM(platform::GameObject* ghost);
    void ChangeToRoomsView();
    // The main view takes over where the view stands now, not where it was before an object view.
    void KeepView();
    // Moves the main view so that the world rectangle fits the screen (within the zoom limits).
    void ShowArea(const platform::Rect& area);
    // The main view moves sideways over the middle of the world rectangle, at its present height
    // and distance.
    void LookAlongTo(const platform::Rect& area);
    // The world rectangle (x and y) that the boxes of the objects cover; empty without any.
    static platform::Rect AreaOf(const std::vector<platform::GameObject*>& objects);
    platform::GameObject* GetCurrentFollow() const;
    // The touch in progress is a panel's: the world sees none of it until every finger is up, and
    // the next touch pans again.
    void SwallowTouch();
    bool Swallowing() const { return waitForNoTouch; }
    // A press on a world object: one finger moves the object's touch, not the view ...
    void HoldPan();
    // ... until the object lets go of it (a drag beyond a tap, the release).
    void ReleasePan();
    bool Pans() const { return cameraMovement; }
    // The drag of a hobo's ghost: the ghost view follows it, and a second finger does not cut the
    // drag off; its end drops the pick and goes back to the main view.
    void BeginObjectDrag(platform::GameObject& ghost);
    void EndObjectDrag();
    bool DraggingObject() const { return moveGhost; }
    // A hobo card's assign mode: hobos are not picked, a tap on a room or the exit door takes the
    // card's hobo.
    void SetAssigning(bool assigning) { humanAssigning = assigning; }
    bool Assigning() const { return humanAssigning; }
    // The next touch that begins off the world button calls back (once); a tap on it does not.
    void WatchTapOutside(platform::GameObject* button, std::function<void()> onOutside);
    void ClearClickedGlobalCanvasObject();
    // A world canvas whose buttons the camera must not take for touches on the world.
    void AddRaycaster(platform::ui::GraphicRaycaster& raycaster);
    void RemoveRaycaster(const platform::ui::GraphicRaycaster& raycaster);

private:
    platform::Ref<platform::GameObject> clickedGlobalCanvasObject;
    std::function<void()> clickedGlobalCanvasObjectAction;
    bool humanAssigning = false;
    bool waitForNoTouch = false;
    bool cameraMovement = true;
    bool moveGhost = false;
    std::optional<platform::RaycastHit> lastHit;
    bool lastDoubleTouch = false;
    bool fistrClick = true;
    bool lastClick = false;
    bool beginOfClick = true;

    void InitBoundry();
    void ClickedGlobalCanvas();
    bool CheckCanvasTag(std::string_view tag) const;
    void SingleTouch();
    void DoubleTouch();
    void OnScroll();
    void DisableFollowAxisObjectCM();
    std::vector<platform::RaycastHit> ShotRay() const;
    void OnMouseDownMain();
    void OnMouseDragMain();
    void OnMouseUpMain();
    void ScrollMap();
    platform::Vector3 LerpZoom(platform::Vector3 position) const;
    // The camera distance that fits a world size into a share of the screen (width and height).
    float FitDistance(platform::Vector2 size, platform::Vector2 share) const;
    // Sets the object view's distance and offset so that its target fits beside its panel.
    void FrameObject(platform::VirtualCamera& view, platform::GameObject& follow);
    platform::Vector3 MoveCameraInsideMape(platform::Vector3 position) const;
    void SelectedObject(bool select);
    void SwitchTo(platform::GameObject* camera);
    bool IsCurrent(const platform::Ref<platform::GameObject>& camera) const;
    platform::VirtualCamera* Virtual(const platform::Ref<platform::GameObject>& camera) const;
    // The picked object's tag in forwarding priority, skipping hobos while assigning.
    const char* PickedTag() const;
};
