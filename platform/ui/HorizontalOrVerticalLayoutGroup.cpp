/*
 * Lays children out one after another along the group's own axis, and each one separately within
 * the inner size across it. ChildSizes gives the sizes of one child, Calculate combines them into
 * the group's totals, and SetLayout reads those totals back to share out the real size. Calculate
 * must therefore have run for an axis before SetLayout does, with the same settings.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/math/Mathf.h"
#include "platform/ui/LayoutUtility.h"

namespace platform::ui {

namespace {
// The lower bound wins when the bounds cross, as layout wants a child never below its minimum.
float ClampLowFirst(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child,
                                                                                   Axis axis) const {
    Sizes s;
    if (ControlsSize(axis)) {
        s = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
             LayoutUtility::GetFlexibleSize(child, axis)};
    } else {
        // An uncontrolled child reports its own size as both minimum and preferred, so its slot is
        // never squeezed below it; force expand can still widen the slot around it.
        const float own = Along(child.GetSizeDelta(), axis);
        s = {own, own, 0};
    }
    const bool expand = axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight;
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::Calculate(Axis axis) {
    const float pad = Padding(axis);
    float min = pad, preferred = pad, flexible = 0;
    const bool across = axis != along;
    for (RectTransform* child : RectChildren()) {
        const Sizes s = ChildSizes(*child, axis);
        // Across, the largest child decides; along, sizes and gaps add up. Children of 50 and 80
        // with spacing 10 and no padding give 80 across and 140 along, once the gap counted after
        // the last child is taken off below.
        if (across) {
            min = std::max(min, s.min + pad);
            preferred = std::max(preferred, s.preferred + pad);
            flexible = std::max(flexible, s.flexible);
        } else {
            min += s.min + spacing;
            preferred += s.preferred + spacing;
            flexible += s.flexible;
        }
    }
    if (!across && !RectChildren().empty()) {
        min -= spacing;
        preferred -= spacing;
    }
    SetTotals(axis, min, std::max(min, preferred), flexible);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(Axis axis) {
    const float size = Along(OwnRect().GetSize(), axis);
    const float alignment = AlignmentOn(axis);
    const bool control = ControlsSize(axis);

    if (axis != along) {
        const float inner = size - Padding(axis);
        for (RectTransform* child : RectChildren()) {
            const Sizes s = ChildSizes(*child, axis);
            // With an inner size of 200, a minimum of 50 and a preferred size of 120, a child gets
            // 120, or the whole 200 if it is flexible. An inner size of 30 still gives it 50, and
            // it sticks out.
            const float space = ClampLowFirst(inner, s.min, s.flexible > 0 ? size : s.preferred);
            const float start = StartOffset(axis, space);
            if (control)
                SetChildAlongAxis(*child, axis, start, space);
            else
                SetChildAlongAxis(*child, axis, start + (space - Along(child->GetSizeDelta(), axis)) * alignment);
        }
        return;
    }

    const float totalMin = GetMinSize(axis), totalPreferred = GetPreferredSize(axis);
    const float totalFlexible = GetFlexibleSize(axis);
    float pos = axis == Axis::Horizontal ? padding.left : padding.top;
    float perFlexible = 0;
    const float surplus = size - totalPreferred;
    // Room beyond the preferred total goes to flexible children by weight: a surplus of 100 over
    // weights 1 and 3 is 25 per unit, so 25 and 75. With no flexible child, the row moves as a
    // whole by the alignment.
    if (surplus > 0) {
        if (totalFlexible == 0)
            pos = StartOffset(axis, totalPreferred - Padding(axis));
        else
            perFlexible = surplus / totalFlexible;
    }
    // Each child goes the same fraction of the way from minimum to preferred: totals of 100 and
    // 200 in a size of 150 give 0.5. Equal totals are caught first, as they would divide by zero;
    // below the minimum total the fraction stays 0 and the children overflow.
    const float minToPreferred =
        totalMin != totalPreferred ? Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin)) : 0;
    for (RectTransform* child : RectChildren()) {
        const Sizes s = ChildSizes(*child, axis);
        const float childSize = Mathf::LerpUnclamped(s.min, s.preferred, minToPreferred) + s.flexible * perFlexible;
        if (control)
            SetChildAlongAxis(*child, axis, pos, childSize);
        else
            SetChildAlongAxis(*child, axis, pos + (childSize - Along(child->GetSizeDelta(), axis)) * alignment);
        // Moves on by the slot, not by the child's own size, so an uncontrolled child keeps the
        // room around it.
        pos += childSize + spacing;
    }
}

}  // namespace platform::ui
