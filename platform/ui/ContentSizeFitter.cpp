/*
 * Measures the content of its own rectangle along one axis and resizes the rectangle to match,
 * leaving an unconstrained axis alone and skipping the write when the size is already right.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutUtility.h"

namespace platform::ui {

void ContentSizeFitter::SetLayout(Axis axis) {
    const FitMode fit = axis == Axis::Horizontal ? horizontalFit : verticalFit;
    if (fit == FitMode::Unconstrained) return;
    RectTransform& rect = RectTransform::Of(gameObject());
    const float size =
        fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
    if (Along(rect.GetSize(), axis) != size) rect.SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace platform::ui
