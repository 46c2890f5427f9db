#pragma once

#include "platform/ui/LayoutGroup.h"

namespace platform::ui {

// Children in a row or a column, spacing between them. Along the group's axis each
// child gets its minimum size, then up to its preferred size as room allows, then a
// share of the rest by flexible size; across it, the inner size within its minimum
// and (flexible children aside) its preferred size. A child whose size the group does
// not control keeps it and is only placed; force expand gives every child a flexible
// size of at least 1, so that the room is shared out.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void SetLayout(Axis axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(Axis along) : along(along) {}
    void Calculate(Axis axis) override;

private:
    struct Sizes {
        float min, preferred, flexible;
    };
    Sizes ChildSizes(const RectTransform& child, Axis axis) const;
    bool ControlsSize(Axis axis) const { return axis == Axis::Horizontal ? childControlWidth : childControlHeight; }

    Axis along;
};

}  // namespace platform::ui
