/*
 * Compares EaseValue with known points of each named curve, then checks that every curve runs from
 * 0 to 1. The first part is a table of cases, each reported as a test of its own; the second walks
 * the enum by number.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/tween/Ease.h"

using namespace platform;

namespace {

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct EaseCase {
    const char* name;
    Ease ease;
    float t;
    float expected;
};

class EaseValues : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, MatchTheStandardCurveAtAKnownPoint) {
    const EaseCase& c = GetParam();
    // The expected values are rounded to six decimals, hence the wider tolerance.
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f);
}

// The InOut curves are sampled off the middle, where symmetric curves would all give 0.5. Most are
// half the In curve at double the time: InOutQuad at 0.25 is 0.5 * 0.5 / 2 = 0.125. InOutBack and
// InOutElastic are not, so their numbers can't be derived from the In rows.
INSTANTIATE_TEST_SUITE_P(
    Eases, EaseValues,
    testing::Values(
        EaseCase{"Linear", Ease::Linear, 0.25f, 0.25f}, EaseCase{"InSine", Ease::InSine, 0.5f, 0.292893f},
        EaseCase{"OutSine", Ease::OutSine, 0.5f, 0.707107f}, EaseCase{"InOutSine", Ease::InOutSine, 0.25f, 0.146447f},
        EaseCase{"InQuad", Ease::InQuad, 0.5f, 0.25f}, EaseCase{"OutQuad", Ease::OutQuad, 0.5f, 0.75f},
        EaseCase{"InOutQuadFirstHalf", Ease::InOutQuad, 0.25f, 0.125f},
        EaseCase{"InOutQuadSecondHalf", Ease::InOutQuad, 0.75f, 0.875f},
        EaseCase{"InCubic", Ease::InCubic, 0.5f, 0.125f}, EaseCase{"OutCubic", Ease::OutCubic, 0.5f, 0.875f},
        EaseCase{"InOutCubic", Ease::InOutCubic, 0.25f, 0.0625f}, EaseCase{"InQuart", Ease::InQuart, 0.5f, 0.0625f},
        EaseCase{"OutQuart", Ease::OutQuart, 0.5f, 0.9375f}, EaseCase{"InOutQuart", Ease::InOutQuart, 0.25f, 0.03125f},
        EaseCase{"InQuint", Ease::InQuint, 0.5f, 0.03125f}, EaseCase{"OutQuint", Ease::OutQuint, 0.5f, 0.96875f},
        EaseCase{"InOutQuint", Ease::InOutQuint, 0.25f, 0.015625f}, EaseCase{"InExpo", Ease::InExpo, 0.5f, 0.03125f},
        EaseCase{"OutExpo", Ease::OutExpo, 0.5f, 0.96875f}, EaseCase{"InOutExpo", Ease::InOutExpo, 0.25f, 0.015625f},
        EaseCase{"InCirc", Ease::InCirc, 0.5f, 0.133975f}, EaseCase{"OutCirc", Ease::OutCirc, 0.5f, 0.866025f},
        EaseCase{"InOutCirc", Ease::InOutCirc, 0.25f, 0.066987f},
        EaseCase{"InBackDipsBelowZero", Ease::InBack, 0.5f, -0.087698f},
        EaseCase{"OutBackOvershoots", Ease::OutBack, 0.5f, 1.087698f},
        EaseCase{"InOutBack", Ease::InOutBack, 0.25f, -0.099682f},
        EaseCase{"InElastic", Ease::InElastic, 0.5f, -0.015625f},
        EaseCase{"OutElastic", Ease::OutElastic, 0.5f, 1.015625f},
        EaseCase{"InOutElastic", Ease::InOutElastic, 0.25f, 0.011969f},
        EaseCase{"InBounce", Ease::InBounce, 0.5f, 0.234375f}, EaseCase{"OutBounce", Ease::OutBounce, 0.5f, 0.765625f},
        EaseCase{"InOutBounce", Ease::InOutBounce, 0.25f, 0.117188f}, EaseCase{"Flash", Ease::Flash, 0.25f, 0.25f},
        EaseCase{"InFlash", Ease::InFlash, 0.5f, 0.25f}, EaseCase{"OutFlash", Ease::OutFlash, 0.5f, 0.75f},
        EaseCase{"InOutFlash", Ease::InOutFlash, 0.25f, 0.125f}),
    [](const testing::TestParamInfo<EaseCase>& info) { return std::string(info.param.name); });

TEST(EaseTest, EveryNamedEaseStartsAtZeroAndEndsAtOne) {
    // Relies on the enum running without gaps from Linear to InOutFlash; an ease added outside
    // that range is not checked.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutFlash); ++i) {
        const Ease ease = static_cast<Ease>(i);
        // The plain exponential formula gives 2^-10, about 0.001, at time 0, which this tolerance
        // refuses, so the ends have to be exact.
        EXPECT_NEAR(EaseValue(ease, 0), 0, 1e-6f) << "ease " << i;
        EXPECT_NEAR(EaseValue(ease, 1), 1, 1e-6f) << "ease " << i;
    }
}

}  // namespace
