/*
 * Advances the offset by speed times frame time, wrapping each axis on its own.
 */
#include "framework/widgets/ScrollUv.h"

#include <cmath>

#include "platform/time/Time.h"

namespace {
// The overshoot is dropped: 1.02 becomes 0, not 0.02.
float Wrapped(float value) { return std::abs(value) >= 1 ? 0 : value; }
}  // namespace

void ScrollUv::OnFrame() {
    const platform::Vector2 next = offset + m_scrollSpeed * platform::Time::DeltaTime();
    offset = {Wrapped(next.x), Wrapped(next.y)};
}
