#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector.h"
#include "platform/ui/UiParts.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace platform::ui {

enum class Axis { Horizontal = 0, Vertical = 1 };

inline float Along(Vector2 v, Axis axis) { return axis == Axis::Horizontal ? v.x : v.y; }
inline void SetAlong(Vector2& v, Axis axis, float value) { (axis == Axis::Horizontal ? v.x : v.y) = value; }

// The rectangle of a UI element, placed in its parent's rectangle. Units are canvas
// units, x right and y up. The anchors are fractions of the parent rectangle, the
// pivot is a fraction of this one, and the anchored position is the pivot's offset
// from the anchors' reference point.
//
// The object's Transform follows: its local position is the pivot's place relative
// to the parent's pivot, so world positions of UI elements are what the canvas shows
// (screen pixels, y up, for an overlay canvas). A local position written directly
// (a tween of the world position, a reparenting that keeps the world position) is
// taken over as the new anchored position.
class RectTransform final : public Component {
public:
    // The RectTransform of the object, added when it has none.
    static RectTransform& Of(GameObject& object);

    Vector2 GetAnchorMin() const;
    Vector2 GetAnchorMax() const;
    Vector2 GetPivot() const;
    Vector2 GetAnchoredPosition() const;
    Vector2 GetSizeDelta() const;
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetSizeDelta(Vector2 value);
    // Makes the rectangle this wide (or high) whatever its anchors stretch over.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors stretched over the whole parent, no offsets.
    void Stretch();

    // This rectangle in its own local space: the pivot is the origin.
    Rect GetRect() const;
    Vector2 GetSize() const;
    // World-space corners: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The rectangle in screen pixels (origin top left, y down) as its canvas shows it;
    // empty when the element is on no canvas.
    Rect GetScreenRect() const;
    // Whether a local point lies in the rectangle; edges count as inside, so that a touch
    // on the border of two neighbours lands on one of them.
    bool ContainsLocal(Vector2 local) const;
    // Whether a screen point lies in the rectangle (as the canvas shows it).
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // The local point (in the element's plane) under a screen point; false where no canvas shows it.
    bool ScreenPointToLocal(Vector2 screenPoint, Vector2& local) const;

    // The RectTransform of the parent object, or null.
    RectTransform* ParentRect() const;
    // The UI components of the object, by role.
    const UiParts& Parts() const;
    // Takes over direct changes of the Transform and puts the local position where the
    // anchors say; the canvas calls it every frame, top down.
    void Refresh() { Apply(false); }

private:
    void Adopt() const;
    Vector2 ReferencePoint() const;
    void Apply(bool children);

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    // Kept in step with the Transform's local position, see Adopt.
    mutable Vector2 anchoredPosition;
    mutable Vector2 written;    // the local position last put on the Transform
    mutable Vector2 reference;  // the reference point used for it
    mutable const Transform* boundParent = nullptr;
    mutable bool bound = false;
    mutable Ref<RectTransform> parentRect;  // found for parentRectOf
    mutable const Transform* parentRectOf = nullptr;
    mutable UiParts parts;
};

}  // namespace platform::ui
