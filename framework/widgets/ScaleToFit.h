#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class RectTransform;
}

// On a stretched holder: scales itself down (never up) so that its content rectangle stays
// whole inside it with a margin, as a portrait panel does in a landscape window.
class ScaleToFit : public platform::Component {
public:
    platform::Ref<platform::ui::RectTransform> content;  // a child laid out at scale 1
    float margin = 10;                                   // canvas units

    void OnLateFrame() override;
    // The scale that fits the content into a holder of that size; 1 when it fits as it is.
    float FittingScale() const;
};
