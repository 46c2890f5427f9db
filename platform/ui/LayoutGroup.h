#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/TextAnchor.h"

namespace platform::ui {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

// The base of layout groups: it places the active children of its object that take
// part in layout (anchored to the top left, as groups do), and reports the size the
// arrangement needs to size fitters and to groups above it.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInput(Axis axis) override;
    float GetMinSize(Axis axis) const override { return totalMin[Index(axis)]; }
    float GetPreferredSize(Axis axis) const override { return totalPreferred[Index(axis)]; }
    float GetFlexibleSize(Axis axis) const override { return totalFlexible[Index(axis)]; }

protected:
    static int Index(Axis axis) { return static_cast<int>(axis); }

    // Computes the totals of the axis from RectChildren().
    virtual void Calculate(Axis axis) = 0;
    void SetTotals(Axis axis, float min, float preferred, float flexible);
    const std::vector<RectTransform*>& RectChildren() const { return children; }
    RectTransform& OwnRect() const;
    float Padding(Axis axis) const { return axis == Axis::Horizontal ? padding.Horizontal() : padding.Vertical(); }
    float AlignmentOn(Axis axis) const;
    // Where content of the given size starts along the axis, after padding and alignment.
    float StartOffset(Axis axis, float requiredWithoutPadding) const;
    // Places a child at pos from the top left edge along the axis, with the given size or its own.
    static void SetChildAlongAxis(RectTransform& child, Axis axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform& child, Axis axis, float pos);

private:
    std::vector<RectTransform*> children;  // valid during one layout pass
    float totalMin[2] = {0, 0};
    float totalPreferred[2] = {0, 0};
    float totalFlexible[2] = {0, 0};
};

}  // namespace platform::ui
