#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"

namespace platform::ui {

class GraphicRaycaster;

// One graphic under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<GraphicRaycaster> module;
    int depth = 0;         // drawing order within its canvas; higher is nearer the viewer
    int sortingOrder = 0;  // of its canvas
    Vector2 screenPosition;
    Vector3 worldPosition;

    bool IsValid() const { return gameObject.Get() != nullptr; }
};

// The state of one finger (or the mouse) as the event system follows it from press
// to release; handlers receive it with every event. Positions are screen pixels.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;  // since the last frame
    Vector2 pressPosition;
    Vector2 scrollDelta;  // wheel notches, positive up
    RaycastResult pointerCurrentRaycast;
    Ref<GameObject> pointerEnter;  // the object the pointer is over
    Ref<GameObject> pointerPress;  // the object that took the press (cleared when a drag takes over)
    Ref<GameObject> pointerDrag;   // the object that takes drags of this press
    std::vector<Ref<GameObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    // Cleared by a potential-drag handler to start dragging without the threshold.
    bool useDragThreshold = true;
};

}  // namespace platform::ui
