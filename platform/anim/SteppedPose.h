#pragma once

#include <cstdint>

namespace platform {

// A pose that moves in steps of a clock shared by every figure instead of every frame. Figures that
// breathe or work in place then change the picture only a few times a second, all on the same
// frames, so a screen of them is drawn at that rate and not at the full frame rate.
class SteppedPose {
public:
    // Whether the pose is to be taken anew at `now` (seconds of the game's clock): once per step of
    // the shared clock at `stepsPerSecond`, at once when the rate changes (another motion began),
    // and always at a rate of 0 (a motion that moves every frame anyway, such as walking).
    bool Due(double now, float stepsPerSecond);

private:
    float rate = -1;
    std::int64_t step = 0;
};

} // namespace platform
