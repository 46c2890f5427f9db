/*
 * Moves a content rectangle under a view by changing its anchored position. Drags, the wheel and
 * scrollbars move it as their events arrive; OnLateFrame then adds the spring and the glide,
 * measures the drag speed and reports changes to scrollbars and listeners. Edges are compared in
 * the view's local space through the cached bounds, so UpdateBounds has to run before
 * CalculateOffset. Scrollbars are subscribed to while the component is enabled, and their values
 * come back through SetNormalized.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Scrollbar.h"

namespace platform::ui {

namespace {

constexpr Axis Axes[] = {Axis::Horizontal, Axis::Vertical};

// How far the content follows a drag past the edge: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    const float sign = overStretching < 0 ? -1.0f : 1.0f;
    // Grows with the overshoot but stays below the view size: 100 past the edge of a view of 100
    // gives (1 - 1 / 1.55) * 100, about 35.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped approach of current to target, keeping its speed between calls.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // A rational approximation of exp(-x), which stays between 0 and 1 for a long frame too.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True when the step passed the target, from either side, or has reached it from above.
    // Snapping there and dropping the speed keeps the content from swinging around the edge.
    if ((target - current > 0) == (result > target)) {
        result = target;
        speed = 0;
    }
    return result;
}

}  // namespace

RectTransform& ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return *v;
    return RectTransform::Of(gameObject());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const Rect r = View().GetRect();
    return {r.Min(), r.Max()};
}

// Carries the content's world corners into the view's space, so scale and rotation are included in
// the box. Without content the bounds are zero.
ScrollRect::Bounds ScrollRect::ContentBounds(const Bounds& view) const {
    RectTransform* c = content.Get();
    if (!c) return {};
    const Transform& space = View().transform();
    // Starts inverted, so the first corner replaces both limits.
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{-min.x, -min.y};
    for (const Vector3& corner : c->GetWorldCorners()) {
        const Vector2 p = space.InverseTransformPoint(corner).XY();
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    const Vector2 viewSize = view.Size();
    const Vector2 pivot = c->GetPivot();
    for (Axis axis : Axes) {
        const float excess = Along(viewSize, axis) - (Along(max, axis) - Along(min, axis));
        if (excess <= 0) continue;
        // Pads content smaller than the view up to view size, on the side away from its pivot. For
        // a view from -150 to 150 and content from 50 to 150 with pivot 1, the excess is 200 and
        // the centre 100 - 200 * 0.5 = 0. The bounds become -150 to 150, and the top edge stays
        // where it was.
        const float centre = (Along(min, axis) + Along(max, axis)) / 2 - excess * (Along(pivot, axis) - 0.5f);
        SetAlong(min, axis, centre - Along(viewSize, axis) / 2);
        SetAlong(max, axis, centre + Along(viewSize, axis) / 2);
    }
    return {min, max};
}

void ScrollRect::UpdateBounds() {
    viewBounds = ViewBounds();
    contentBounds = ContentBounds(viewBounds);
}

// Returns the correction that closes the gap left after moving the content by delta. With a view
// of 0 to 100 and content of 0 to 300, a delta of 20 opens a gap on the left and gives -20.
// Content bounds are at least view-sized, so one axis does not have gaps at both ends. Disabled
// axes get no correction.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Vector2 min = contentBounds.min + delta, max = contentBounds.max + delta;
    if (horizontal) {
        if (min.x > viewBounds.min.x)
            offset.x = viewBounds.min.x - min.x;
        else if (max.x < viewBounds.max.x)
            offset.x = viewBounds.max.x - max.x;
    }
    if (vertical) {
        if (max.y < viewBounds.max.y)
            offset.y = viewBounds.max.y - max.y;
        else if (min.y > viewBounds.min.y)
            offset.y = viewBounds.min.y - min.y;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vector2 current = c->GetAnchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    // Stops before the layout work when disabled axes or an edge leave nothing to move.
    if (position == current) return;
    c->SetAnchoredPosition(position);
    UpdateBounds();
}

// Measures afresh instead of using the cached bounds, so it is right between frames as well. A
// view of 0 to 100 over content of -50 to 250 hides 200 and gives 50 / 200 = 0.25. With nothing
// hidden the division is avoided and the answer is 0 or 1.
Vector2 ScrollRect::GetNormalizedPosition() const {
    const Bounds view = ViewBounds();
    const Bounds body = ContentBounds(view);
    Vector2 n;
    for (Axis axis : Axes) {
        const float hidden = Along(body.Size(), axis) - Along(view.Size(), axis);
        const float v = hidden <= 0 ? (Along(view.min, axis) > Along(body.min, axis) ? 1.0f : 0.0f)
                                    : (Along(view.min, axis) - Along(body.min, axis)) / hidden;
        SetAlong(n, axis, v);
    }
    return n;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalized(Axis::Horizontal, value.x);
    SetNormalized(Axis::Vertical, value.y);
}

// The inverse of GetNormalizedPosition: 0.25 with 200 hidden puts the content's start 50 before
// the view's. The value is not clamped here, and the content is written directly, so an axis
// disabled for dragging moves too.
void ScrollRect::SetNormalized(Axis axis, float value) {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    const float hidden = Along(contentBounds.Size(), axis) - Along(viewBounds.Size(), axis);
    const float shift = Along(viewBounds.min, axis) - value * hidden - Along(contentBounds.min, axis);
    if (std::abs(shift) > 0.01f) {
        Vector2 position = c->GetAnchoredPosition();
        SetAlong(position, axis, Along(position, axis) + shift);
        c->SetAnchoredPosition(position);
        // Otherwise a glide in progress would carry the content away from the place just set.
        SetAlong(velocity, axis, 0);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !content.Get()) return;
    UpdateBounds();
    // When the point cannot be mapped, dragging stays false and OnDrag ignores the gesture.
    if (!View().ScreenPointToLocal(data.position, pointerStartLocal)) return;
    contentStartPosition = content->GetAnchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    Vector2 local;
    if (!dragging || !IsActiveAndEnabled() || !content.Get() || !View().ScreenPointToLocal(data.position, local))
        return;
    UpdateBounds();
    // Measured from the start of the drag, not from the last event, so the rubber reduction below
    // does not add up from event to event.
    Vector2 position = contentStartPosition + (local - pointerStartLocal);
    const Vector2 offset = CalculateOffset(position - content->GetAnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The offset has already put the content at the edge; this lets it out again by the damped
        // amount. A drag 100 too far in a view of 100 has offset -100 and ends about 35 past the
        // edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds.Size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds.Size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !content.Get()) return;
    UpdateBounds();
    // Wheel up shows what lies above: the content moves down.
    Vector2 delta{data.scrollDelta.x, -data.scrollDelta.y};
    if (vertical && !horizontal) {
        // With one axis enabled, the stronger wheel direction drives it, so a sideways wheel also
        // scrolls a vertical list.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->GetAnchoredPosition() + delta * scrollSensitivity;
    // Elastic content may pass the edge here; OnLateFrame springs it back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->GetAnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEnable() { BindScrollbars(); }

void ScrollRect::OnDisable() {
    dragging = false;
    velocity = {};
    horizontalListener.Reset();
    verticalListener.Reset();
    // Forgetting the bound scrollbars makes the next OnEnable see a difference and subscribe
    // again.
    boundHorizontal = nullptr;
    boundVertical = nullptr;
}

bool ScrollRect::BindScrollbars() {
    bool changed = false;
    if (boundHorizontal != horizontalScrollbar.Get()) {
        changed = true;
        boundHorizontal = horizontalScrollbar;
        horizontalListener.Reset();
        if (Scrollbar* s = boundHorizontal.Get())
            horizontalListener = s->onValueChanged.Subscribe([this](float v) { SetNormalized(Axis::Horizontal, v); });
    }
    if (boundVertical != verticalScrollbar.Get()) {
        changed = true;
        boundVertical = verticalScrollbar;
        verticalListener.Reset();
        if (Scrollbar* s = boundVertical.Get())
            verticalListener = s->onValueChanged.Subscribe([this](float v) { SetNormalized(Axis::Vertical, v); });
    }
    return changed;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    const Vector2 n = GetNormalizedPosition();
    for (Axis axis : Axes) {
        Scrollbar* s = (axis == Axis::Horizontal ? horizontalScrollbar : verticalScrollbar).Get();
        if (!s) continue;
        const float body = Along(contentBounds.Size(), axis);
        // The visible share, less any stretch past the edge: view 100, content 400 and offset 20
        // give 80 / 400 = 0.2, so the handle shrinks while stretched.
        s->SetSize(body > 0 ? Mathf::Clamp01((Along(viewBounds.Size(), axis) - std::abs(Along(offset, axis))) / body)
                            : 1);
        // A notification would return through SetNormalized, which can move the content and stop
        // its motion.
        s->SetValueWithoutNotify(Along(n, axis));
    }
}

void ScrollRect::OnLateFrame() {
    // A newly set scrollbar is brought in step at once.
    const bool newScrollbar = BindScrollbars();
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    const float dt = gameObject().GetWorld().time.unscaledDeltaTime;
    const Vector2 offset = CalculateOffset({});
    // A zero time step would divide by zero in the speed measurement below, and moves nothing
    // here.
    if (!dragging && dt > 0 && (offset != Vector2{} || velocity != Vector2{})) {
        Vector2 position = c->GetAnchoredPosition();
        for (Axis axis : Axes) {
            float speed = Along(velocity, axis);
            if (movementType == MovementType::Elastic && Along(offset, axis) != 0) {
                const float at = Along(position, axis);
                SetAlong(position, axis, SmoothDamp(at, at + Along(offset, axis), speed, elasticity, dt));
                if (std::abs(speed) < 1) speed = 0;
            } else if (inertia) {
                // The power makes slowing independent of the frame rate: two half-second steps at
                // 0.135 keep about 0.367 each, together 0.135.
                speed *= std::pow(decelerationRate, dt);
                // Exponential decay never reaches zero; the cut ends the glide and lets this block
                // be skipped.
                if (std::abs(speed) < 1) speed = 0;
                SetAlong(position, axis, Along(position, axis) + speed * dt);
            } else {
                speed = 0;
            }
            SetAlong(velocity, axis, speed);
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->GetAnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging && inertia && dt > 0) {
        const Vector2 measured = (c->GetAnchoredPosition() - prevPosition) / dt;
        // Blends in the measured speed by ten times the frame time, 0.2 for a 0.02 s frame, so one
        // jerky frame does not decide the glide after release.
        velocity = Vector2::Lerp(velocity, measured, std::min(1.0f, dt * 10));
    }
    // Bounds are compared as well as the position, so a resized view or content also updates the
    // scrollbars.
    if (newScrollbar || viewBounds != prevViewBounds || contentBounds != prevContentBounds ||
        c->GetAnchoredPosition() != prevPosition) {
        UpdateScrollbars(offset);
        onValueChanged.Invoke(GetNormalizedPosition());
        prevViewBounds = viewBounds;
        prevContentBounds = contentBounds;
        prevPosition = c->GetAnchoredPosition();
    }
}

}  // namespace platform::ui
