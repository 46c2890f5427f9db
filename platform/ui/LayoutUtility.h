#pragma once

#include "platform/ui/RectTransform.h"

namespace platform::ui {

// The sizes an object asks for, combined over its layout elements (see ILayoutElement).
struct LayoutUtility {
    static float GetMinSize(const RectTransform& rect, Axis axis);
    // Never below the minimum size.
    static float GetPreferredSize(const RectTransform& rect, Axis axis);
    static float GetFlexibleSize(const RectTransform& rect, Axis axis);
    // Whether layout groups leave the object out (an enabled LayoutElement with ignoreLayout).
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace platform::ui
