#pragma once

#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

// Clips everything below its object to its rectangle, in drawing and in raycasts
// (the viewport of a scroll view).
class RectMask2D : public Component {
public:
    void OnCreate() override { RectTransform::Of(gameObject()); }
};

}  // namespace platform::ui
