#pragma once

#include <functional>

#include "platform/math/Rect.h"

// What a tutorial step asks of the mask, which listens: a hole over a screen rect (origin top
// left) shown or hidden, fitted to a moving target, or moved with its size kept.
struct TutorialMaskRequest {
    enum class What { Show, Fit, Move, Hide };

    What what = What::Hide;
    platform::Rect hole{};
    int clicks = 3;                   // taps outside the hole before the cover darkens
    std::function<void()> onHoleTap;  // set: a tap in the hole runs it instead of going through
};
