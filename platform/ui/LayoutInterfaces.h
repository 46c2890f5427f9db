#pragma once

#include "platform/ui/RectTransform.h"

namespace platform::ui {

// A component that tells layout groups and size fitters how big its object wants
// to be along an axis. A negative value means "no opinion"; the element with the
// highest priority that has one wins, ties going to the larger value.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called for every element, children before parents, before sizes are read.
    virtual void CalculateLayoutInput(Axis) {}
    virtual float GetMinSize(Axis) const { return -1; }
    virtual float GetPreferredSize(Axis) const { return -1; }
    virtual float GetFlexibleSize(Axis) const { return -1; }
    virtual int GetLayoutPriority() const { return 0; }
};

// A component that sets rectangles: of its children (layout groups) or, as a self
// controller, of its own object (size fitters). Called parents before children,
// self controllers first on each object, width before height.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayout(Axis axis) = 0;
};

class ILayoutSelfController : public ILayoutController {};

}  // namespace platform::ui
