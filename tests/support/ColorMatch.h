/*
 * Compares two colours channel by channel, alpha included, and returns a gtest result whose
 * failure message shows both on a 0 to 255 scale. With the default tolerance, 100 against 102 on
 * that scale passes and 100 against 104 fails.
 */
#pragma once

#include <cmath>

#include <gtest/gtest.h>

#include "platform/math/Color.h"

namespace testsupport {

// Colours equal within a small tolerance per channel: scaling and blending round.
inline ::testing::AssertionResult Near(platform::Color actual, platform::Color expected, float tolerance = 3 / 255.0f) {
    auto off = [&](float a, float b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) || off(actual.a, expected.a))
        return ::testing::AssertionFailure() << "got " << actual.r * 255 << "," << actual.g * 255 << "," << actual.b * 255
                                             << "," << actual.a * 255 << " wanted " << expected.r * 255 << ","
                                             << expected.g * 255 << "," << expected.b * 255 << "," << expected.a * 255;
    return ::testing::AssertionSuccess();
}

} // namespace testsupport
