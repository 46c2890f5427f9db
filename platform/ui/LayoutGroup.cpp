/*
 * Keeps what layout groups share: the list of children that take part, the totals of each axis and
 * the placing of a child. CalculateLayoutInput gathers the list in the horizontal pass alone, then
 * calls the derived Calculate; the vertical pass and SetLayout reuse that list, so the horizontal
 * calculation must come first and the children must outlive the pass.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutUtility.h"

namespace platform::ui {

RectTransform& LayoutGroup::OwnRect() const { return RectTransform::Of(gameObject()); }

void LayoutGroup::CalculateLayoutInput(Axis axis) {
    if (axis == Axis::Horizontal) {
        children.clear();
        for (Transform* t : transform().Children()) {
            GameObject& child = t->gameObject();
            if (!child.IsActiveSelf()) continue;
            if (auto* rt = child.GetComponent<RectTransform>(); rt && !LayoutUtility::IgnoresLayout(*rt))
                children.push_back(rt);
        }
    }
    Calculate(axis);
}

void LayoutGroup::SetTotals(Axis axis, float min, float preferred, float flexible) {
    totalMin[Index(axis)] = min;
    totalPreferred[Index(axis)] = preferred;
    totalFlexible[Index(axis)] = flexible;
}

float LayoutGroup::AlignmentOn(Axis axis) const {
    return axis == Axis::Horizontal ? AlignmentX(childAlignment) : AlignmentY(childAlignment);
}

float LayoutGroup::StartOffset(Axis axis, float requiredWithoutPadding) const {
    // Size 300, padding 10 on both sides and content of 200 leave 80; an alignment of 0.5 then
    // starts the content at 10 + 40 = 50. Content too large makes the surplus negative and shifts
    // the start back.
    const float surplus = Along(OwnRect().GetSize(), axis) - (requiredWithoutPadding + Padding(axis));
    return (axis == Axis::Horizontal ? padding.left : padding.top) + surplus * AlignmentOn(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float pos, float size) {
    const Vector2 topLeft{0, 1};
    // Both anchors must sit at the top left, as the positions computed below count from that
    // corner.
    if (child.GetAnchorMin() != topLeft || child.GetAnchorMax() != topLeft) child.SetAnchors(topLeft, topLeft);
    Vector2 delta = child.GetSizeDelta();
    Vector2 anchored = child.GetAnchoredPosition();
    const Vector2 pivot = child.GetPivot();
    // Distances run from the top left corner: right along x, down along y.
    if (axis == Axis::Horizontal) {
        delta.x = size;
        anchored.x = pos + size * pivot.x;
    } else {
        delta.y = size;
        // The anchored position is that of the pivot: pos 20, size 100 and pivot.y 0.5 give -20 -
        // 50 = -70.
        anchored.y = -pos - size * (1 - pivot.y);
    }
    if (delta != child.GetSizeDelta()) child.SetSizeDelta(delta);
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float pos) {
    SetChildAlongAxis(child, axis, pos, Along(child.GetSizeDelta(), axis));
}

}  // namespace platform::ui
