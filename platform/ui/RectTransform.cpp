/*
 * Computes a UI rectangle on demand from anchors, pivot and size delta, asking the parent for its
 * size each time, so sizes are never stored. The position lives twice, as the anchored position
 * and as the Transform's local position. Adopt pulls a direct Transform write into the anchored
 * position, and Apply pushes the anchored position back out. Setters therefore adopt first, change
 * their field, then apply; skipping the first step would mix an outside move with the new value.
 * Changes that alter this rectangle's size or pivot are applied to the children too, since their
 * reference points depend on it.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <type_traits>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace platform::ui {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

// A layout asks for the parent's rect at every step: a final class is found by its exact type.
static_assert(std::is_final_v<RectTransform>);

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
    return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = transform().GetParent();
    if (!parent) return nullptr;
    RectTransform* found = parentRect.Get();
    // The cached result holds for one parent only, so a reparented object looks again. A parent
    // without a RectTransform leaves null here and is searched again on the next call.
    if (!found || parentRectOf != parent) {
        found = parent->gameObject().GetComponent<RectTransform>();
        parentRect = found;
        parentRectOf = parent;
    }
    return found;
}

const UiParts& RectTransform::Parts() const {
    parts.Update(gameObject());
    return parts;
}

Vector2 RectTransform::GetAnchorMin() const { return anchorMin; }
Vector2 RectTransform::GetAnchorMax() const { return anchorMax; }
Vector2 RectTransform::GetPivot() const { return pivot; }
Vector2 RectTransform::GetSizeDelta() const { return sizeDelta; }

Vector2 RectTransform::GetAnchoredPosition() const {
    Adopt();
    return anchoredPosition;
}

// Tells an outside write from its own by comparing the local position with the one last written.
// With reference 50, anchored 10 and written 60, a tween that writes 80 gives an anchored position
// of 30. The stored reference is used because the written position was built on it; a fresh one
// would turn a parent's resize into an offset.
void RectTransform::Adopt() const {
    const Transform& t = transform();
    const Vector2 local = t.localPosition.XY();
    if (!bound || t.GetParent() != boundParent) {
        // First use, or a new parent: the Transform's place is the truth.
        bound = true;
        boundParent = t.GetParent();
        reference = ReferencePoint();
        anchoredPosition = local - reference;
        written = local;
    } else if (local != written) {
        anchoredPosition = local - reference;
        written = local;
    }
}

// The result is in the parent's local space, whose origin is the parent's pivot. A centred parent
// 200 wide starts at -100; with anchors 0 to 1 and pivot 0.25 the point is -100 + 200 * 0.25 =
// -50.
Vector2 RectTransform::ReferencePoint() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return {};
    const Rect r = parent->GetRect();
    const Vector2 a = anchorMin + Mul(anchorMax - anchorMin, pivot);
    return {r.x + r.width * a.x, r.y + r.height * a.y};
}

// Recurses upwards until an object has no parent rectangle, where the size delta alone is the
// size. Anchors 0.25 to 0.75 in a parent 200 wide with a delta of 10 give 110.
Vector2 RectTransform::GetSize() const {
    const RectTransform* parent = ParentRect();
    const Vector2 parentSize = parent ? parent->GetSize() : Vector2{};
    return Mul(parentSize, anchorMax - anchorMin) + sizeDelta;
}

Rect RectTransform::GetRect() const {
    const Vector2 s = GetSize();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void RectTransform::Apply(bool children) {
    Adopt();
    reference = ReferencePoint();
    const Vector2 local = reference + anchoredPosition;
    // Only x and y are written, so a depth set on the Transform survives.
    Vector3& position = transform().localPosition;
    position.x = local.x;
    position.y = local.y;
    written = local;
    if (!children) return;
    // The descent stops at a child without a RectTransform; rectangles below it have no parent
    // rectangle to follow.
    for (Transform* child : transform().Children())
        if (auto* rt = child->gameObject().GetComponent<RectTransform>()) rt->Apply(true);
}

void RectTransform::SetAnchorMin(Vector2 value) { SetAnchors(value, anchorMax); }
void RectTransform::SetAnchorMax(Vector2 value) { SetAnchors(anchorMin, value); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Adopt();
    anchorMin = min;
    anchorMax = max;
    Apply(true);
}

void RectTransform::SetPivot(Vector2 value) {
    Adopt();
    pivot = value;
    Apply(true);
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    Adopt();
    anchoredPosition = value;
    // Children are placed relative to this pivot and the size is unchanged, so they need no
    // update.
    Apply(false);
}

void RectTransform::SetSizeDelta(Vector2 value) {
    Adopt();
    sizeDelta = value;
    Apply(true);
}

// Solves GetSize for the size delta: a width of 150 in a parent 200 wide with anchors 0 to 1 needs
// a delta of -50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const RectTransform* parent = ParentRect();
    const Vector2 parentSize = parent ? parent->GetSize() : Vector2{};
    Vector2 delta = sizeDelta;
    if (axis == Axis::Horizontal)
        delta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
    else
        delta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
    SetSizeDelta(delta);
}

void RectTransform::Stretch() {
    // Uses up a pending Transform write now; otherwise Apply would adopt it over the zero offset
    // set below.
    Adopt();
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {};
    anchoredPosition = {};
    Apply(true);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = GetRect();
    const Transform& t = transform();
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.YMax(), 0}),
            t.TransformPoint({r.XMax(), r.YMax(), 0}), t.TransformPoint({r.XMax(), r.y, 0})};
}

// Takes the bounding box of the four projected corners, so a rotated element reports more than its
// own area. One corner that cannot be projected empties the result.
Rect RectTransform::GetScreenRect() const {
    const Canvas* canvas = Canvas::RootFor(gameObject());
    if (!canvas) return {};
    Vector2 min{0, 0}, max{0, 0};
    bool first = true;
    for (const Vector3& corner : GetWorldCorners()) {
        Vector2 p;
        if (!canvas->WorldToScreen(corner, p)) return {};
        min = first ? p : Vector2{std::min(min.x, p.x), std::min(min.y, p.y)};
        max = first ? p : Vector2{std::max(max.x, p.x), std::max(max.y, p.y)};
        first = false;
    }
    return Rect::MinMax(min, max);
}

bool RectTransform::ScreenPointToLocal(Vector2 screenPoint, Vector2& local) const {
    const Canvas* canvas = Canvas::RootFor(gameObject());
    Vector3 world;
    if (!canvas || !canvas->ScreenToWorld(screenPoint, transform().GetPosition().z, world)) return false;
    local = transform().InverseTransformPoint(world).XY();
    return true;
}

bool RectTransform::ContainsLocal(Vector2 local) const {
    const Rect r = GetRect();
    return local.x >= r.x && local.x <= r.XMax() && local.y >= r.y && local.y <= r.YMax();
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Vector2 local;
    return ScreenPointToLocal(screenPoint, local) && ContainsLocal(local);
}

}  // namespace platform::ui
