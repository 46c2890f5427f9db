/*
 * Checks rounding, random numbers and colour parsing against fixed values and limits. Rounding
 * cases come from a table that feeds one parameterised test, with the range errors in a test of
 * their own. The random test runs two generators with one seed side by side.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"

using namespace platform;

namespace {

struct RoundCase {
    double in;
    int out;
    // GoogleTest finds this by argument lookup and prints a failing case as "2.5 -> 2" instead of
    // raw bytes.
    friend void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.in << " -> " << c.out; }
};

class RoundHalfEvenTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEvenTest, RoundsToTheEvenNeighbourOnHalves) {
    EXPECT_EQ(Mathf::RoundToInt(GetParam().in), GetParam().out);
    EXPECT_EQ(Mathf::RoundToLong(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundHalfEvenTest,
                         testing::Values(RoundCase{2.5, 2}, RoundCase{3.5, 4}, RoundCase{-2.5, -2}, RoundCase{-3.5, -4},
                                         RoundCase{0.5, 0}, RoundCase{1.5, 2}, RoundCase{2.4999, 2},
                                         RoundCase{2.5001, 3}, RoundCase{-0.4, 0}, RoundCase{7, 7}));

TEST(RoundHalfEvenTest, OutOfRangeFails) {
    // 3e9 is above the largest int, 2147483647, and 1e19 is above the largest 64-bit value, about
    // 9.22e18. NaN has no integer value at all.
    EXPECT_THROW(Mathf::RoundToInt(3e9), std::out_of_range);
    EXPECT_THROW(Mathf::RoundToInt(std::numeric_limits<double>::quiet_NaN()), std::out_of_range);
    EXPECT_THROW(Mathf::RoundToLong(1e19), std::out_of_range);
    EXPECT_EQ(Mathf::RoundToInt(2147483647.0), 2147483647);
    EXPECT_THROW(Mathf::RoundToInt(2147483647.5), std::out_of_range);   // rounds to 2^31
}

TEST(RandomTest, TheSameSeedGivesTheSameSequenceInRange) {
    Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        const int x = a.Range(0, 100);
        EXPECT_EQ(x, b.Range(0, 100));
        ASSERT_GE(x, 0);
        // The upper bound is exclusive for integers, while the float below may reach 1.
        ASSERT_LT(x, 100);
        const float f = a.Value();
        // The second generator must draw as well, or the two sequences would be out of step in the
        // next round.
        b.Value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_EQ(a.Range(5, 5), 5);   // an empty range gives its minimum
}

TEST(ColorTest, ParsesHtmlColours) {
    Color c;
    ASSERT_TRUE(Color::TryParseHtml("#063200", c));
    EXPECT_EQ(c, Color::FromBytes(0x06, 0x32, 0x00));
    ASSERT_TRUE(Color::TryParseHtml("FF000080", c));
    // The leading # is optional, and a fourth pair of digits gives alpha: hexadecimal 80 is 128.
    EXPECT_FLOAT_EQ(c.a, 128 / 255.0f);
    // Five digits fit neither the six-digit nor the eight-digit form, and G is not a hexadecimal
    // digit.
    EXPECT_FALSE(Color::TryParseHtml("#12345", c));
    EXPECT_FALSE(Color::TryParseHtml("#GG0000", c));
}

} // namespace
