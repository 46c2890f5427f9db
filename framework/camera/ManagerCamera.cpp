/*
 * Turns touches and the mouse wheel into camera movement and into press, drag and release calls on
 * the objects under the finger. OnFrame is the entry: it sorts out locks and UI, then hands one
 * finger to SingleTouch, two to DoubleTouch, and the wheel to OnScroll. One of three virtual
 * cameras (main, object, ghost) is current at a time, and the ChangeTo methods switch between
 * them. The flags and lastHit describe the running touch sequence and are reset once no finger is
 * down. The camera stands at negative z, so a larger z is nearer.
 */
#include "framework/camera/ManagerCamera.h"

#include <algorithm>
#include <cmath>

#include "framework/camera/TouchReceiver.h"
#include "framework/events/PlainGameEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {
// Tags in order of priority for a press: a human standing in a room is picked before the room,
// whichever the ray meets first.
constexpr const char* forwardOrder[] = {"Human", "Room", "GoOut"};

// Touch movement in pixels of the screen the pinch constant was tuned on.
float ToReferencePixels(float pixels) {
    // On a screen twice the reference height, 10 pixels count as 5, so the same pinch relative to
    // the screen zooms equally far.
    return pixels * ManagerCamera::REFERENCE_SCREEN_HEIGHT / static_cast<float>(platform::Screen::Height());
}

Vector3 RenderingCameraPosition() {
    platform::Camera* cam = platform::Camera::Main();
    return cam ? cam->transform().GetPosition() : Vector3{};
}
} // namespace

// The z of the rendering camera at this moment becomes zoom 1; currentZoom and the zoom limits are
// ratios to it.
void ManagerCamera::OnFirstFrame() {
    moveGhost = humanAssigning = waitForNoTouch = lastDoubleTouch = lastClick = false;
    cameraMovement = fistrClick = beginOfClick = true;
    zAxisStandard = RenderingCameraPosition().z;
    zAxisLook = 0;
    InitBoundry();
    currentCamera = cameraMainCM;
}

// The boundary object is read as a rectangle around its centre: x 10 with scale 40 gives limits
// -10 and 30.
void ManagerCamera::InitBoundry() {
    if (!mapBoundry) return;
    const Vector3 p = mapBoundry->transform().GetPosition();
    const Vector3 s = mapBoundry->transform().localScale;
    boundryLeft = p.x - s.x / 2;
    boundryRight = p.x + s.x / 2;
    boundryUp = p.y + s.y / 2;
    boundryDown = p.y - s.y / 2;
}

void ManagerCamera::OnFrame() {
    if (!locker.IsUnlocked()) {
        // A sequence that ends while locked must not leave its pick for the next one.
        if (platform::Input::TouchCount() == 0) lastHit.reset();
        return;
    }
    const int n = platform::Input::TouchCount();
    if (n >= 1) {
        // Runs on the first frame of a touch sequence only, so a tap outside the watched object is
        // judged once, where the finger came down.
        if (beginOfClick) {
            beginOfClick = false;
            ClickedGlobalCanvas();
        }
        // A finger over the UI neither picks nor pans, except in the ghost view, where an object
        // dragged across a panel must keep moving. waitForNoTouch ignores the rest of the sequence
        // until no finger is down.
        if ((CheckCanvasTag("UI") && !IsCurrent(cameraGhostCM)) || waitForNoTouch) return;
    }
    if (n == 0) {
        beginOfClick = true;
        // The release needs lastHit and lastClick, so it goes out before they are cleared below.
        // After a pinch it is withheld, unless an object is being dragged, which must still be
        // dropped.
        if (!waitForNoTouch && (!lastDoubleTouch || moveGhost)) OnMouseUpMain();
        waitForNoTouch = lastDoubleTouch = lastClick = false;
        fistrClick = true;
        // The pick belongs to this touch sequence only; a later touch whose press was
        // never seen must not drag or release it.
        lastHit.reset();
    }
    if (n == 1) {
        SingleTouch();
        fistrClick = false;
        lastClick = true;
    }
    if (n == 2) {
        // Stays set until no finger is down, so the finger left over from a pinch can pan but does
        // not press or drag a picked object.
        lastDoubleTouch = true;
        DoubleTouch();
        cameraMovement = true;
    }
    // Runs without wheel movement too, which applies the zoom limits again each time.
    OnScroll();
    if (IsCurrent(cameraObjectCM)) DisableFollowAxisObjectCM();
}

// A press on the watched object keeps the watch; a press elsewhere ends it and runs the action.
void ManagerCamera::ClickedGlobalCanvas() {
    if (!clickedGlobalCanvasObject) return;
    const auto hits = platform::ui::EventSystem::Current().RaycastAll(platform::Input::GetTouch(0).position);
    for (const auto& h : hits)
        if (h.gameObject == clickedGlobalCanvasObject.Get()) return;
    // The action is moved out and the watch cleared before the call, so that an action which sets
    // a new watch does not lose it.
    auto action = std::move(clickedGlobalCanvasObjectAction);
    ClearClickedGlobalCanvasObject();
    if (action) action();
}

// Needs at least one touch, as it reads touch 0. Only canvases added through AddRaycaster are
// asked.
bool ManagerCamera::CheckCanvasTag(std::string_view tag) const {
    const Vector2 point = platform::Input::GetTouch(0).position;
    std::vector<platform::ui::RaycastResult> hits;
    for (const auto& r : raycasters)
        if (r && r->IsActiveAndEnabled()) r->Raycast(point, hits);
    for (const auto& h : hits)
        if (h.gameObject && h.gameObject->tag == tag) return true;
    return false;
}

void ManagerCamera::SingleTouch() {
    const platform::Touch& t = platform::Input::GetTouch(0);
    const bool moved = t.phase == platform::TouchPhase::Moved;
    if (moved || lastDoubleTouch) {
        if (!moved) return;
        // The drag goes out before cameraMovement is read, so a receiver that calls HoldPan stops
        // the pan in this same frame.
        if (!lastDoubleTouch || moveGhost) OnMouseDragMain();
        if (cameraMovement) ScrollMap();
        return;
    }
    const bool first = fistrClick;
    OnMouseDownMain();
    if (!first) {
        // A finger held still keeps forwarding drag to the picked object.
        OnMouseDragMain();
        return;
    }
    // A first press on neither a human nor a room leaves the object view. Humans count here even
    // while humanAssigning skips them in the pick.
    for (const auto& hit : ShotRay())
        if (hit.gameObject && (hit.gameObject->tag == "Human" || hit.gameObject->tag == "Room")) return;
    ChangeToMainCM();
}

std::vector<platform::RaycastHit> ManagerCamera::ShotRay() const {
    platform::Camera* cam = platform::Camera::Main();
    if (!cam || platform::Input::TouchCount() == 0) return {};
    return platform::Physics::RaycastAll(cam->ScreenPointToRay(platform::Input::GetTouch(0).position));
}

// Picks one object for the whole touch sequence. The outer loop runs over the tags, so priority
// beats the order of the hits. The search ends at the first match even if that object has no
// TouchReceiver.
void ManagerCamera::OnMouseDownMain() {
    if (!fistrClick) return;
    lastHit.reset();
    const auto hits = ShotRay();
    for (const char* tag : forwardOrder) {
        // While a human is being assigned, a press on one standing in a room must reach the room
        // behind.
        if (humanAssigning && std::string_view(tag) == "Human") continue;
        for (const auto& hit : hits) {
            if (!hit.gameObject || hit.gameObject->tag != tag) continue;
            lastHit = hit;
            if (auto* receiver = hit.gameObject->GetComponent<TouchReceiver>()) receiver->OnMouseDownManual();
            return;
        }
    }
}

// Checks the pick anew on each call: it no longer counts when its object is gone, its tag has
// changed, or humanAssigning now excludes humans.
const char* ManagerCamera::PickedTag() const {
    if (!lastHit || !lastHit->gameObject) return nullptr;
    for (const char* tag : forwardOrder) {
        if (humanAssigning && std::string_view(tag) == "Human") continue;
        if (lastHit->gameObject->tag == tag) return tag;
    }
    return nullptr;
}

void ManagerCamera::OnMouseDragMain() {
    if (!PickedTag()) return;
    if (auto* receiver = lastHit->gameObject->GetComponent<TouchReceiver>()) receiver->OnMouseDragManual();
}

// lastClick is set only by a frame with one finger, so the idle frames after a release forward
// nothing.
void ManagerCamera::OnMouseUpMain() {
    if (!lastClick || !PickedTag()) return;
    if (auto* receiver = lastHit->gameObject->GetComponent<TouchReceiver>()) receiver->OnMouseUpManual();
}

void ManagerCamera::DoubleTouch() {
    const platform::Touch& a = platform::Input::GetTouch(0);
    const platform::Touch& b = platform::Input::GetTouch(1);
    // Position minus delta is where each finger was before. Fingers going from 200 to 260 pixels
    // apart give a difference of 60, which is scaled and added to z.
    const float d0 = Vector2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    const float d1 = Vector2::Distance(a.position, b.position);
    if (!currentCamera) return;
    Vector3 p = currentCamera->transform().GetPosition();
    p.z += ToReferencePixels(d1 - d0) * ZOOM_SPEED;
    p = LerpZoom(p);
    currentZoom = p.z / zAxisStandard;
    // A pinch moves only the main camera. In the object view it returns to the main view instead
    // of zooming.
    if (IsCurrent(cameraMainCM))
        currentCamera->transform().SetPosition(p);
    else if (IsCurrent(cameraObjectCM))
        ChangeToMainCM();
}

void ManagerCamera::OnScroll() {
    if (!currentCamera) return;
    const float wheel = platform::Input::ScrollWheel();
    const Vector3 before = currentCamera->transform().GetPosition();
    Vector3 p = before;
    // The step grows with the distance: at currentZoom 2 one notch moves twice as far as at 1.
    if (wheel > 0) p.z += WHEEL_STEP * currentZoom;
    if (wheel < 0) p.z -= WHEEL_STEP * currentZoom;
    p = LerpZoom(p);
    currentZoom = p.z / zAxisStandard;
    const platform::Camera* view = platform::Camera::Main();
    if (p.z != before.z && view && IsCurrent(cameraMainCM) && view->transform().GetPosition().z != 0) {
        // The ground under the pointer stays there: the view shifts by the pointer's offset from the
        // centre times the change in world units per pixel.
        const float perDepth = 1 / view->PixelsPerUnit() / std::abs(view->transform().GetPosition().z);
        const Vector2 offset = platform::Input::PointerPosition() - view->PixelSize() / 2;
        // With 50 pixels per unit at z -10, perDepth is 0.002. Zooming to -8 gives 0.004, so a
        // pointer 100 pixels right of the centre shifts the view 0.4 to the right.
        const float change = perDepth * (std::abs(before.z) - std::abs(p.z));
        p = MoveCameraInsideMape({p.x + offset.x * change, p.y - offset.y * change, p.z});
    }
    currentCamera->transform().SetPosition(p);
}

// Limits z only. Both limits are negative: farthest is the lower bound, and the start distance
// divided by ZOOM_IN the upper one.
Vector3 ManagerCamera::LerpZoom(Vector3 p) const {
    // Far enough back to see the whole built shelter, however deep it has grown.
    float farthest = zAxisStandard * ZOOM_OUT;
    if (builtArea) {
        const platform::Rect area = builtArea();
        // Of two negative values the smaller is farther away: with -30 from the zoom factor and a
        // fit distance of 45, the limit becomes -45. An empty area leaves the factor's limit
        // alone.
        if (area.width > 0 && area.height > 0) farthest = std::min(farthest, -FitDistance(area.Size() * 1.1f, {1, 0.78f}));
    }
    if (p.z < farthest)
        p.z = farthest;
    else if (p.z > zAxisStandard / ZOOM_IN)
        p.z = zAxisStandard / ZOOM_IN;
    return p;
}

void ManagerCamera::ScrollMap() {
    if (!cameraMainCM || !currentCamera) return;
    platform::Camera* view = platform::Camera::Main();
    if (!view) return;
    // The ground stays under the finger: the view moves as many world units as the finger's pixels
    // cover at the present zoom. Screen y grows downward, so a finger moving up moves the view down.
    const Vector2 d = platform::Input::GetTouch(0).deltaPosition / view->PixelsPerUnit();
    // At 50 pixels per unit, a finger moving 50 pixels right takes the view 1 unit left.
    const Vector3 delta{-d.x, d.y, 0};
    const Vector3 main = cameraMainCM->transform().GetPosition();
    currentCamera->transform().SetPosition(MoveCameraInsideMape({main.x + delta.x, main.y + delta.y, main.z}));
}

// Limits the camera's own position, not the edges of what it shows, so the view can reach past the
// boundary. z is kept.
Vector3 ManagerCamera::MoveCameraInsideMape(Vector3 p) const {
    if (p.x < boundryLeft)
        p.x = boundryLeft;
    else if (p.x > boundryRight)
        p.x = boundryRight;
    if (p.y < boundryDown)
        p.y = boundryDown;
    else if (p.y > boundryUp)
        p.y = boundryUp;
    return p;
}

// Called each frame of the object view, so the framing follows a moving target; when the target is
// gone, the main view returns.
void ManagerCamera::DisableFollowAxisObjectCM() {
    platform::VirtualCamera* cm = Virtual(cameraObjectCM);
    GameObject* follow = cm ? cm->GetFollow() : nullptr;
    if (!follow) {
        ChangeToMainCM();
        return;
    }
    FrameObject(*cm, *follow);
}

// The distance at which a box of this size fits into the given share of the screen, which must be
// above 0 in both directions. Without a usable camera it is the start distance.
float ManagerCamera::FitDistance(Vector2 size, Vector2 share) const {
    const platform::Camera* view = platform::Camera::Main();
    if (!view || view->fieldOfView <= 0) return std::abs(zAxisStandard);
    const float tanHalf = std::tan(view->fieldOfView * 3.14159265f / 360.0f);
    // The tighter direction wins. A 10 by 6 box with share {1, 0.75} and aspect 2 needs half
    // heights of 4 for its height and 2.5 for its width, so 4 is taken.
    const float halfHeight = std::max(size.y / 2 / share.y, size.x / 2 / (share.x * view->Aspect()));
    return halfHeight / tanHalf;
}

void ManagerCamera::FrameObject(platform::VirtualCamera& view, GameObject& follow) {
    // The target's box (its own or its owner's) with a margin around it, in the part of the screen its
    // panel leaves free: a hobo beside his card, a room above its panel.
    const auto* box = follow.GetComponentInParent<platform::BoxCollider>();
    const bool hobo = box && box->gameObject().CompareTag("Human");
    // A target without a box is the rooms' focus of an assignment, made while the card stays open.
    const platform::Rect area = hobo || !box ? hoboViewArea : roomViewArea;
    const Vector2 size = box ? Vector2{box->GetBounds().Size().x, box->GetBounds().Size().y} * (hobo ? 2.5f : 1.25f)
                             : plainFrameSize;
    // A room is brought near; a hobo keeps the zoom the player had, so the rooms he may be dragged
    // to stay in reach.
    const float nearest = hobo ? std::abs(RenderingCameraPosition().z) : std::abs(zAxisStandard / ZOOM_IN);
    // The larger distance wins: a big target pushes the camera back, but a small one does not pull
    // it closer than nearest.
    const float distance = std::max(FitDistance(size, {area.width, area.height}), nearest);
    const platform::Camera* camera = platform::Camera::Main();
    // Half the world height visible at that distance, needed to turn screen shares into world
    // units.
    const float halfHeight =
        camera && camera->fieldOfView > 0 ? distance * std::tan(camera->fieldOfView * 3.14159265f / 360.0f) : distance;
    const float aspect = camera ? camera->Aspect() : 1;
    const Vector2 middle{area.x + area.width / 2, area.y + area.height / 2};
    // Moves the camera off the target so that it appears in the middle of the free area. With the
    // middle at x 0.75, a half height of 5 and aspect 2, the camera stands 5 units to the left.
    // Shares in y count from the top, hence the opposite sign.
    view.followOffset = {-(middle.x - 0.5f) * 2 * halfHeight * aspect, (middle.y - 0.5f) * 2 * halfHeight};
    // The view's distance is measured to the world plane, wherever the target stands in depth.
    view.framingDistance = distance + follow.transform().GetPosition().z;
}

// The smallest rectangle around the objects' own boxes; null objects and those without a box are
// skipped, and with none left it is empty.
platform::Rect ManagerCamera::AreaOf(const std::vector<GameObject*>& objects) {
    // Starts without a value rather than as a zero rectangle, which would stretch the result to
    // the world origin.
    std::optional<platform::Rect> area;
    for (const GameObject* o : objects) {
        const auto* box = o ? o->GetComponent<platform::BoxCollider>() : nullptr;
        if (!box) continue;
        const platform::Bounds b = box->GetBounds();
        const Vector2 lo{b.Min().x, b.Min().y}, hi{b.Max().x, b.Max().y};
        area = area ? platform::Rect::MinMax({std::min(area->x, lo.x), std::min(area->y, lo.y)},
                                             {std::max(area->XMax(), hi.x), std::max(area->YMax(), hi.y)})
                    : platform::Rect::MinMax(lo, hi);
    }
    return area.value_or(platform::Rect{});
}

void ManagerCamera::ShowArea(const platform::Rect& area) {
    if (!cameraMainCM) return;
    // Switching may itself place the main camera at an earlier view, so it has to come before the
    // new position is set.
    ChangeToMainCM();
    // Never nearer than the start view, so that what lies around the area shows too.
    const float distance = std::max(FitDistance(area.Size() * 1.15f, {roomViewArea.width, 0.78f}), std::abs(zAxisStandard));
    const Vector2 centre = area.Center();
    // The zoom limits still apply, so a very large area may not fit completely.
    Vector3 p = LerpZoom({centre.x, centre.y, -distance});
    currentZoom = p.z / zAxisStandard;
    p = MoveCameraInsideMape(p);
    cameraMainCM->transform().SetPosition(p);
}

// Moves sideways only: height and zoom stay as they are, and an area without width is ignored.
void ManagerCamera::LookAlongTo(const platform::Rect& area) {
    if (!cameraMainCM || area.width <= 0) return;
    ChangeToMainCM();
    InitBoundry();  // the load may come before this camera's first frame
    const Vector3 at = cameraMainCM->transform().GetPosition();
    cameraMainCM->transform().SetPosition(MoveCameraInsideMape({area.x + area.width / 2, at.y, at.z}));
}

platform::VirtualCamera* ManagerCamera::Virtual(const platform::Ref<GameObject>& camera) const {
    return camera ? camera->GetComponent<platform::VirtualCamera>() : nullptr;
}

// An unset camera is not current, even while currentCamera is null.
bool ManagerCamera::IsCurrent(const platform::Ref<GameObject>& camera) const {
    return camera && currentCamera == camera.Get();
}

// All three are switched off first, so at most one stays enabled. With a null camera none is, and
// zooming does nothing until the next switch.
void ManagerCamera::SwitchTo(GameObject* camera) {
    for (auto* cm : {Virtual(cameraMainCM), Virtual(cameraGhostCM), Virtual(cameraObjectCM)})
        if (cm) cm->SetEnabled(false);
    currentCamera = camera;
    if (auto* cm = camera ? camera->GetComponent<platform::VirtualCamera>() : nullptr) cm->SetEnabled(true);
}

// The selection is cleared even when the main view is already current, because the object camera
// keeps its last target.
void ManagerCamera::ChangeToMainCM() {
    SelectedObject(false);
    if (IsCurrent(cameraMainCM)) return;
    // Leaving an object view goes back to the view the player had; leaving the ghost's stays where
    // the drag took the view.
    Vector3 at = RenderingCameraPosition();
    if (IsCurrent(cameraObjectCM) && mainViewBeforeObject) at = *mainViewBeforeObject;
    mainViewBeforeObject.reset();
    // The zoom must match the restored z, or the next wheel step would have the wrong size.
    currentZoom = at.z / zAxisStandard;
    SwitchTo(cameraMainCM.Get());
    if (cameraMainCM) cameraMainCM->transform().SetPosition(at);
}

// The old target is deselected before Follow replaces it, and the new one selected after, since
// SelectedObject acts on whatever the object camera follows. The event goes out in any case, even
// with a null target.
void ManagerCamera::ChangeToObjectCM(GameObject* follow, bool select) {
    SelectedObject(false);
    const Vector3 at = RenderingCameraPosition();
    // Stored only when coming from the main view, so going from one object to the next still
    // returns to the view before the first.
    if (IsCurrent(cameraMainCM) && cameraMainCM) mainViewBeforeObject = cameraMainCM->transform().GetPosition();
    if (platform::VirtualCamera* cm = Virtual(cameraObjectCM)) {
        cm->Follow(follow);
        SwitchTo(cameraObjectCM.Get());
        // Starts the object camera from the present view, read before the switch.
        cameraObjectCM->transform().SetPosition(at);
        if (follow) FrameObject(*cm, *follow);
    }
    SelectedObject(select);
    SelectGameEvent e;
    e.SetFocusTarget(follow).Dispatch();
}

void ManagerCamera::ChangeToGhostCM(GameObject* ghost) {
    SelectedObject(false);
    const Vector3 at = RenderingCameraPosition();
    if (platform::VirtualCamera* cm = Virtual(cameraGhostCM)) {
        cm->Follow(ghost);
        SwitchTo(cameraGhostCM.Get());
        cameraGhostCM->transform().SetPosition(at);
        // Keeps the present distance, so starting a drag does not change the zoom.
        cm->framingDistance = std::abs(at.z);
    }
}

// Forgetting the stored view first makes ChangeToMainCM stay where the camera is now instead of
// going back.
void ManagerCamera::KeepView() {
    mainViewBeforeObject.reset();
    ChangeToMainCM();
}

void ManagerCamera::ChangeToRoomsView() { ChangeToObjectCM(m_roomsFocusObject.Get(), true); }

GameObject* ManagerCamera::GetCurrentFollow() const {
    auto* cm = Virtual(currentCamera);
    return cm ? cm->GetFollow() : nullptr;
}

// Ignores the rest of the running touch: no drag, pan or release follows until all fingers are up.
// It also ends a HoldPan.
void ManagerCamera::SwallowTouch() {
    waitForNoTouch = true;
    cameraMovement = true;
}

// Lifting the finger does not end this; ReleasePan, SwallowTouch or a pinch does.
void ManagerCamera::HoldPan() { cameraMovement = false; }

void ManagerCamera::ReleasePan() { cameraMovement = true; }

// With moveGhost set, the drag and its release are still forwarded after a second finger has
// touched.
void ManagerCamera::BeginObjectDrag(GameObject& ghost) {
    ChangeToGhostCM(&ghost);
    moveGhost = true;
}

// The finger may still be down, so the pick is dropped to keep further drags and the release from
// reaching the object.
void ManagerCamera::EndObjectDrag() {
    lastHit.reset();
    ChangeToMainCM();
    moveGhost = false;
}

// There is one watch at a time; a new one replaces the earlier without running its action.
void ManagerCamera::WatchTapOutside(GameObject* button, std::function<void()> onOutside) {
    clickedGlobalCanvasObject = button;
    clickedGlobalCanvasObjectAction = std::move(onOutside);
}

// A canvas added twice is kept once, so a single RemoveRaycaster is enough.
void ManagerCamera::AddRaycaster(platform::ui::GraphicRaycaster& raycaster) {
    if (std::ranges::none_of(raycasters, [&](const auto& r) { return r.Get() == &raycaster; }))
        raycasters.emplace_back(&raycaster);
}

// Also drops entries whose raycaster no longer exists.
void ManagerCamera::RemoveRaycaster(const platform::ui::GraphicRaycaster& raycaster) {
    std::erase_if(raycasters, [&](const auto& r) { return !r || r.Get() == &raycaster; });
}

void ManagerCamera::ClearClickedGlobalCanvasObject() {
    clickedGlobalCanvasObject = nullptr;
    clickedGlobalCanvasObjectAction = nullptr;
}

// Tells the object camera's current target, if it has a CameraSelectable; without a target nothing
// happens.
void ManagerCamera::SelectedObject(bool select) {
    platform::VirtualCamera* cm = Virtual(cameraObjectCM);
    GameObject* target = cm ? cm->GetFollow() : nullptr;
    if (!target) return;
    if (auto* selectable = target->GetComponent<CameraSelectable>()) selectable->SelectedByCamera(select);
}
