#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace platform::ui {

// Children side by side, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(Axis::Horizontal) {}
};

}  // namespace platform::ui
