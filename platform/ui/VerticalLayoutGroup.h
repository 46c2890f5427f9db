#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace platform::ui {

// Children stacked top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(Axis::Vertical) {}
};

}  // namespace platform::ui
