#pragma once

#include "platform/core/Component.h"
#include "platform/ui/LayoutInterfaces.h"

namespace platform::ui {

// Sizes its own rectangle to the minimum or preferred size of its content (a text,
// a layout group), per axis.
class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout(Axis axis) override;
};

}  // namespace platform::ui
