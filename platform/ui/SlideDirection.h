#pragma once

#include "platform/ui/RectTransform.h"

namespace platform::ui {

// Which way the value of a slider or scrollbar grows.
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

inline Axis AxisOf(SlideDirection d) {
    return d == SlideDirection::LeftToRight || d == SlideDirection::RightToLeft ? Axis::Horizontal : Axis::Vertical;
}
inline bool IsReversed(SlideDirection d) {
    return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom;
}

// Where a screen point takes hold of a handle, from the handle's centre; false when it misses.
inline bool GrabHandle(const RectTransform* handle, Vector2 screenPoint, Vector2& offset) {
    Vector2 local;
    if (!handle || !handle->ScreenPointToLocal(screenPoint, local) || !handle->ContainsLocal(local)) return false;
    offset = local - handle->GetRect().Center();
    return true;
}

}  // namespace platform::ui
