#pragma once

#include <functional>

namespace platform {

// The named eases: each maps progress 0..1 to eased progress (0 at 0, 1 at 1;
// Back and Elastic overshoot on the way).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    // A single flash with balanced power: the quadratic shapes under the names
    // that pulse effects use.
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

// A custom ease (an editor curve): progress 0..1 to eased progress.
using EaseFunction = std::function<float(float)>;

float EaseValue(Ease ease, float t);

}  // namespace platform
