#pragma once

#include "platform/core/Component.h"
#include "platform/ui/LayoutInterfaces.h"

namespace platform::ui {

// Sizes that override what an object's other components report to layout groups
// (priority 1); negative values leave those in force. An ignored element is not
// laid out by its parent's group at all.
class LayoutElement : public Component, public ILayoutElement {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int layoutPriority = 1;

    float GetMinSize(Axis axis) const override { return axis == Axis::Horizontal ? minWidth : minHeight; }
    float GetPreferredSize(Axis axis) const override {
        return axis == Axis::Horizontal ? preferredWidth : preferredHeight;
    }
    float GetFlexibleSize(Axis axis) const override {
        return axis == Axis::Horizontal ? flexibleWidth : flexibleHeight;
    }
    int GetLayoutPriority() const override { return layoutPriority; }
};

}  // namespace platform::ui
