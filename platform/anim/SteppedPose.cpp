/*
 * Compares the clock's current step with the last one this pose took.
 */
#include "platform/anim/SteppedPose.h"

#include <cmath>

namespace platform {

bool SteppedPose::Due(double now, float stepsPerSecond) {
    // Rounded down: at 4 steps per second, 1.3 and 1.45 seconds both give step 5, so the second
    // call returns false.
    const std::int64_t at = stepsPerSecond > 0 ? static_cast<std::int64_t>(std::floor(now * stepsPerSecond)) : 0;
    if (stepsPerSecond > 0 && stepsPerSecond == rate && at == step) return false;
    rate = stepsPerSecond;
    step = at;
    return true;
}

} // namespace platform
