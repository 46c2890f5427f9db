/*
 * Pins the text formats and numeric limits of the Conversion helpers, the strict flag conversion
 * in Helpers, and the test that tells a tap from a drag. Most cases are plain calls compared with
 * a fixed result. The touch case needs a headless world, since it reads the finger from that
 * world's input after a frame.
 */
#include <gtest/gtest.h>

#include "framework/helpers/Conversion.h"
#include "framework/helpers/Helpers.h"
#include "tests/support/HeadlessWorld.h"

namespace {

struct DurationCase {
    float seconds;
    bool spacing;
    const char* text;
};

TEST(ConversionTest, SecondsToDateShowsUnitsFromTheFirstNonZeroOne) {
    // 3725 is 1 * 3600 + 2 * 60 + 5. 59.9996 counts as 60 before the split, so it gives 1m0s and
    // not 60s.
    const DurationCase cases[] = {
        {3725, false, "1h2m5s"}, {3725, true, "1h 2m 5s "}, {90061, false, "1d1h1m1s"}, {0, false, "0s"},
        {3600, false, "1h0m0s"}, {59.9996f, false, "1m0s"}, {125, true, "2m 5s "}, {86400, false, "1d0h0m0s"},
    };
    for (const auto& c : cases) EXPECT_EQ(Conversion::ConvertSecondsToDate(c.seconds, c.spacing), c.text) << c.seconds;
}

TEST(ConversionTest, WaitingTime) {
    EXPECT_FLOAT_EQ(Conversion::GetWaitingTimeValue(0.5f, 5), 150);
    EXPECT_EQ(Conversion::GetWaitingTimeText(0.5f, 5), "2m 30s");
    // The wait is (1 - progress) * minutes * 60: here 60 s, below 120 s. A whole minute stays in
    // the seconds part, hence 1m 60s.
    EXPECT_EQ(Conversion::GetWaitingTimeText(0, 1), "0m 60s");
    EXPECT_EQ(Conversion::GetWaitingTimeText(0, 2), "1m 60s");
    EXPECT_EQ(Conversion::GetWaitingTimeText(1, 3), "0m 0s");
}

TEST(ConversionTest, ColourToHex) {
    EXPECT_EQ(Conversion::ConvertColorToHex(platform::Color::Red()), "FF0000");
    EXPECT_EQ(Conversion::ConvertColorToHex(platform::Color::FromBytes(0x06, 0x32, 0xAB)), "0632AB");
    EXPECT_EQ(Conversion::ConvertColorToHex({2.0f, -1.0f, 0.5f, 0.1f}), "FF0080");   // clamped; alpha left out
}

TEST(ConversionTest, FlagsAreOnlyTrueForOne) {
    EXPECT_TRUE(Helpers::ToBool(1));
    EXPECT_FALSE(Helpers::ToBool(2));
    EXPECT_FALSE(Helpers::ToBool(0));
    EXPECT_EQ(Helpers::ToInt(true), 1);
}

class TouchThresholdTest : public testsupport::WorldTest {};

TEST_F(TouchThresholdTest, TellsATapFromADragRelativeToTheScreenDiagonal) {
    auto& input = world().input;
    // No finger is down yet, which must throw and not count as a drag.
    EXPECT_THROW(Conversion::TouchInTreschold({0, 0, 0}, 0.01f), std::logic_error);
    input.Press(0, {100, 100});
    headless.Step();
    const float diagonal = Conversion::ScreenDiagonal();
    input.MoveTo(0, {100 + diagonal * 0.009f, 100});
    headless.Step();
    EXPECT_TRUE(Conversion::TouchInTreschold({100, 100, 0}, 0.01f));
    input.MoveTo(0, {100 + diagonal * 0.011f, 100});
    headless.Step();
    EXPECT_FALSE(Conversion::TouchInTreschold({100, 100, 0}, 0.01f));
}

} // namespace
