/*
 * Turns the touches of each frame into handler calls on UI objects. Every touch is raycast, its
 * topmost hit becomes the target, and the finger's PointerEventData carries the pressed, dragged
 * and hovered objects from one frame to the next. A press chooses the objects that later take the
 * release, click and drag, so those steps read what Press stored. Objects are held through Ref and
 * fetched again at each step. Wheel scrolling is handled last and keeps no state.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/GraphicRaycaster.h"

namespace platform::ui {

namespace {

bool Contains(const std::vector<Ref<GameObject>>& list, const GameObject* object) {
    return std::any_of(list.begin(), list.end(), [object](const Ref<GameObject>& r) { return r.Get() == object; });
}

// The nearest object that is an ancestor of (or is) both.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (Transform* t = a ? &a->transform() : nullptr; t; t = t->GetParent())
        if (b && b->transform().IsChildOf(*t)) return &t->gameObject();
    return nullptr;
}

}  // namespace

EventSystem::EventSystem(World& w) : world(w), frame(w.BeforeFrame.Subscribe([this] { Process(); })) {}

EventSystem& EventSystem::Current() { return World::Get().GetService<EventSystem>(); }

void EventSystem::Add(GraphicRaycaster& raycaster) {
    // Adding a raycaster twice keeps its first place in the list, so it never reports its hits
    // twice.
    if (std::find(raycasters.begin(), raycasters.end(), &raycaster) == raycasters.end())
        raycasters.push_back(&raycaster);
}

void EventSystem::Remove(GraphicRaycaster& raycaster) { std::erase(raycasters, &raycaster); }

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    // Later canvases draw over earlier ones of the same order, so they come first.
    std::vector<GraphicRaycaster*> ordered(raycasters.rbegin(), raycasters.rend());
    auto order = [](const GraphicRaycaster* r) {
        const Canvas* canvas = Canvas::RootFor(r->gameObject());
        return canvas ? canvas->DrawOrder() : 0;
    };
    // The stable sort keeps the reversed order among equals: A, B, C enabled in turn with orders
    // 0, 5, 0 are reversed to C, B, A and sorted to B, C, A.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const GraphicRaycaster* a, const GraphicRaycaster* b) { return order(a) > order(b); });
    std::vector<RaycastResult> results;
    for (GraphicRaycaster* r : ordered) r->Raycast(screenPoint, results);
    return results;
}

bool EventSystem::IsPointerOverGameObject(int fingerId) {
    const InputState& input = world.input;
    if (const Touch* touch = input.FindTouch(fingerId)) return !RaycastAll(touch->position).empty();
    return fingerId == 0 && !RaycastAll(input.PointerPosition()).empty();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // A select or deselect handler that changes the selection itself ends up here; without the
    // flag the two changes would nest and the outer one would overwrite the inner.
    if (selecting) {
        Log::Error("The selection was changed while it was being changed; the second change is ignored.");
        return;
    }
    if (object == selected.Get()) return;
    selecting = true;
    // The old object hears of its deselection while it is still the current selection; the new one
    // is already current when it hears of its own.
    ExecuteEvents::Execute<IDeselectHandler>(selected.Get(), [](IDeselectHandler& h) { h.OnDeselect(); });
    selected = object;
    ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
    selecting = false;
}

void EventSystem::Process() {
    const InputState& input = world.input;
    std::vector<int> live;
    for (int i = 0; i < input.TouchCount(); ++i) {
        const Touch touch = input.GetTouch(i);
        live.push_back(touch.fingerId);
        ProcessTouch(touch);
    }
    // A finger that vanished without ending (the input was reset) ends here, without a click.
    for (auto it = pointers.begin(); it != pointers.end();) {
        if (std::find(live.begin(), live.end(), it->first) != live.end()) {
            ++it;
            continue;
        }
        Release(it->second, nullptr, true);
        it = pointers.erase(it);
    }
    Scroll();
}

void EventSystem::ProcessTouch(const Touch& touch) {
    // The first sight of a finger creates its entry. The reference stays valid while other fingers
    // come and go, because map entries do not move.
    PointerEventData& data = pointers[touch.fingerId];
    data.pointerId = touch.fingerId;
    const bool pressed = touch.phase == TouchPhase::Began;
    const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // The stored position is still last frame's here, so the delta must be taken before it is
    // overwritten. A new press has no earlier position to measure from.
    data.delta = pressed ? Vector2{} : touch.position - data.position;
    data.position = touch.position;
    std::vector<RaycastResult> hits = RaycastAll(touch.position);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();

    if (pressed) Press(data, over);
    if (released) {
        // Release needs the entry, so it is erased afterwards; the return keeps the code below
        // from using the dead reference.
        Release(data, over, touch.phase == TouchPhase::Canceled);
        pointers.erase(touch.fingerId);
        return;
    }
    EnterExit(data, over);
    Drag(data);
}

void EventSystem::Press(PointerEventData& data, GameObject* over) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;

    // A press on anything but the selected object (or its selectable parts) ends the selection.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected.Get()) SetSelectedGameObject(nullptr);
    // Enter events go out before the press, so a handler is hovered by the time it gets its
    // pointer down.
    EnterExit(data, over);

    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that handles clicks but not presses still becomes the pressed object, or its click
    // could not be matched on release.
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    data.pointerPress = press;
    // The drag target is looked up apart from the press target, so a press can land on a child
    // while an ancestor takes the drag.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        data.pointerDrag.Get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Release(PointerEventData& data, GameObject* over, bool canceled) {
    GameObject* press = data.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The click compares handlers, not the graphics hit: pressing one child of a button and
    // releasing over another still clicks the button. The order on release is up, click, end drag,
    // then exit.
    if (!canceled && press && data.eligibleForClick &&
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(over) == press)
        ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    if (data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = nullptr;
    EnterExit(data, nullptr);
}

void EventSystem::Drag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    // A finger that rests sends no drag events, even in the middle of a drag.
    if (!drag || data.delta == Vector2{}) return;
    if (!data.dragging) {
        const float threshold = data.useDragThreshold ? pixelDragThreshold : 0;
        // The distance is measured from the press, not from the last frame: with a threshold of
        // 10, a first move of 6 pixels waits and a second one the same way makes 12 and begins the
        // drag. That same frame also sends the first drag event.
        if (Vector2::Distance(data.pressPosition, data.position) < threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    // The drag takes the touch over: the pressed object is let go and will not click.
    if (GameObject* press = data.pointerPress.Get(); press && press != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::EnterExit(PointerEventData& data, GameObject* over) {
    GameObject* old = data.pointerEnter.Get();
    if (!over || !old) {
        // The list is moved out first, so the exit handlers run over a copy that no change to the
        // pointer's data can disturb.
        const std::vector<Ref<GameObject>> left = std::move(data.hovered);
        data.hovered.clear();
        for (const Ref<GameObject>& h : left)
            ExecuteEvents::Execute<IPointerExitHandler>(h.Get(),
                                                        [&](IPointerExitHandler& e) { e.OnPointerExit(data); });
        data.pointerEnter = nullptr;
        if (!over) return;
        old = nullptr;
    }
    if (old == over) return;
    // Objects above both targets stay hovered and hear nothing: moving from A to B under one panel
    // exits A and enters B, but not the panel. With no common ancestor the root is null and both
    // climbs run to the top.
    GameObject* root = CommonRoot(old, over);
    for (Transform* t = old ? &old->transform() : nullptr; t && &t->gameObject() != root; t = t->GetParent()) {
        GameObject* o = &t->gameObject();
        ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& e) { e.OnPointerExit(data); });
        // Entries whose object has since been destroyed are swept out along with the one just
        // left.
        std::erase_if(data.hovered, [o](const Ref<GameObject>& r) { return r.Get() == o || r.Get() == nullptr; });
    }
    data.pointerEnter = over;
    for (Transform* t = &over->transform(); t && &t->gameObject() != root; t = t->GetParent()) {
        GameObject* o = &t->gameObject();
        ExecuteEvents::Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& e) { e.OnPointerEnter(data); });
        if (!Contains(data.hovered, o)) data.hovered.emplace_back(o);
    }
}

void EventSystem::Scroll() {
    const InputState& input = world.input;
    if (input.ScrollWheel() == 0) return;
    std::vector<RaycastResult> hits = RaycastAll(input.PointerPosition());
    if (hits.empty()) return;
    // The wheel uses event data of its own, so scrolling leaves a touch's press and drag
    // untouched.
    PointerEventData data;
    data.position = input.PointerPosition();
    data.scrollDelta = {0, input.ScrollWheel()};
    data.pointerCurrentRaycast = hits.front();
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hits.front().gameObject.Get(),
                                                    [&](IScrollHandler& h) { h.OnScroll(data); });
}

}  // namespace platform::ui
