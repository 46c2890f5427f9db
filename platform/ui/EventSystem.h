#pragma once

#include <map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"
#include "platform/ui/PointerEventData.h"

namespace platform {
class World;
struct Touch;
}  // namespace platform

namespace platform::ui {

class GraphicRaycaster;

// The UI's input, one per world: at the start of every frame it raycasts each touch
// (the mouse is touch 0) through the enabled graphic raycasters and sends pointer
// enter, down, up, click, exit, and drag begin, drag and drag end to the handler
// components (see EventHandlers.h); the wheel scrolls what is under the mouse.
// A drag begins once a moving touch is pixelDragThreshold pixels from its press;
// from then on the press no longer clicks. A cancelled touch ends without a click.
class EventSystem {
public:
    explicit EventSystem(World& world);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The event system of the running world.
    static EventSystem& Current();

    float pixelDragThreshold = 10;

    // Everything under the screen point, topmost first: canvases by order (overlay
    // ones over world-space ones), then graphics by drawing order.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // Whether the finger's touch (or, for finger 0 without one, the mouse) is over a UI graphic.
    bool IsPointerOverGameObject(int fingerId = 0);

    GameObject* GetCurrentSelectedGameObject() const { return selected.Get(); }
    // Sends deselect to the object selected so far and select to the new one.
    void SetSelectedGameObject(GameObject* object);

    void Add(GraphicRaycaster& raycaster);
    void Remove(GraphicRaycaster& raycaster);

private:
    void Process();
    void ProcessTouch(const Touch& touch);
    void Press(PointerEventData& data, GameObject* over);
    void Release(PointerEventData& data, GameObject* over, bool canceled);
    void Drag(PointerEventData& data);
    void EnterExit(PointerEventData& data, GameObject* over);
    void Scroll();

    World& world;
    Subscription frame;
    std::vector<GraphicRaycaster*> raycasters;  // in the order they were enabled
    std::map<int, PointerEventData> pointers;   // by finger
    Ref<GameObject> selected;
    bool selecting = false;
};

}  // namespace platform::ui
