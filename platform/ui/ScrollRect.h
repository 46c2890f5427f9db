#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Hook.h"
#include "platform/events/Subscription.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

class Scrollbar;

// A scroll view: dragging moves its content inside the viewport (its own rectangle
// unless one is set) along the enabled axes. Past the edges the content stretches
// back (elastic), stops (clamped) or goes on (unrestricted); let go, it glides on
// and slows down (inertia). Scrollbars follow the content and move it. Clipping is
// the viewport's RectMask2D. Motion runs in real time, late in the frame.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to settle back
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed kept after one second
    float scrollSensitivity = 60;     // canvas units per wheel notch
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    Hook<Vector2> onValueChanged;  // the normalized position, when the content moved
    Vector2 velocity;              // canvas units per second

    // 0 shows the left (bottom) end of the content, 1 the right (top) end.
    Vector2 GetNormalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float GetHorizontalNormalizedPosition() const { return GetNormalizedPosition().x; }
    float GetVerticalNormalizedPosition() const { return GetNormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalized(Axis::Horizontal, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalized(Axis::Vertical, value); }
    void StopMovement() { velocity = {}; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    // Rectangles in the viewport's local space; content smaller than the view is
    // treated as view-sized, placed by its pivot.
    struct Bounds {
        Vector2 min, max;
        Vector2 Size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    RectTransform& View() const;
    void UpdateBounds();
    Bounds ViewBounds() const;
    Bounds ContentBounds(const Bounds& view) const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalized(Axis axis, float value);
    void UpdateScrollbars(Vector2 offset);
    // Follows changes of the scrollbar fields; true when one changed.
    bool BindScrollbars();

    Bounds viewBounds, contentBounds, prevViewBounds, prevContentBounds;
    Vector2 prevPosition;
    bool dragging = false;
    Vector2 pointerStartLocal;
    Vector2 contentStartPosition;
    Ref<Scrollbar> boundHorizontal, boundVertical;
    Subscription horizontalListener, verticalListener;
};

}  // namespace platform::ui
