/*
 * Pins down how a ContentValue of each kind (number, bool, text, JSON) converts to the C++ types,
 * and which conversions must fail. Most tests are tables of ConversionCase entries run by
 * CheckConversions, which applies the conversion passed as a lambda and expects either a value or
 * a std::runtime_error with a given message part. The last two tests cover JSON access and
 * equality directly. Other content tests compare cells with this equality, so its strictness about
 * kind matters beyond this file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/content/ContentValue.h"
#include "tests/content/ContentTestTables.h"

namespace {

using ::testing::HasSubstr;

// An expected result, or the part of the error message a failure must carry.
template <typename T>
struct ConversionCase {
    const char* name;
    ContentValue value;
    // Empty means the conversion must throw.
    std::optional<T> expected;
    // Read only when expected is empty.
    const char* error = "";
};

// Callers name T explicitly, because it cannot be deduced from a braced list of cases.
template <typename T, typename Convert>
void CheckConversions(const std::vector<ConversionCase<T>>& cases, Convert convert) {
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Tests whether a result is present, not whether it is true: an expected false or 0 still
        // takes this branch.
        if (testCase.expected) {
            // Exact comparison, with no tolerance for floats either.
            EXPECT_EQ(convert(testCase.value), *testCase.expected);
            continue;
        }
        try {
            // The returned value is of no interest; reaching the next line is the failure.
            convert(testCase.value);
            ADD_FAILURE() << "the conversion did not fail";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(testCase.error));
        }
    }
}

ContentValue Number(double value) { return ContentValue::FromNumber(value); }
ContentValue Text(std::string value) { return ContentValue::FromText(std::move(value)); }

// Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The range is checked after
// rounding: -2147483648.5 rounds to the smallest int and passes, while 2147483647.5 rounds to
// 2147483648 and fails. Text must be a number as a whole apart from surrounding spaces and a
// leading plus, so "12px" is refused rather than read as 12.
TEST(ContentValue, ToIntRoundsHalvesToEvenAndChecksRange) {
    CheckConversions<int>(
        {
            {"2.5 gives 2", Number(2.5), 2},
            {"3.5 gives 4", Number(3.5), 4},
            {"-2.5 gives -2", Number(-2.5), -2},
            {"-3.5 gives -4", Number(-3.5), -4},
            {"0.5 gives 0", Number(0.5), 0},
            {"-0.5 gives 0", Number(-0.5), 0},
            {"2.4 gives 2", Number(2.4), 2},
            {"2.6 gives 3", Number(2.6), 3},
            {"-2.6 gives -3", Number(-2.6), -3},
            {"largest int", Number(2147483647.0), 2147483647},
            {"smallest int after rounding", Number(-2147483648.5), -2147483648},
            {"above int after rounding", Number(2147483647.5), std::nullopt, "out of range for int"},
            {"far above int", Number(1e12), std::nullopt, "out of range for int"},
            {"below int", Number(-2147483649.0), std::nullopt, "out of range for int"},
            {"numeric text", Text("7"), 7},
            {"fractional text rounds too", Text("2.5"), 2},
            {"text with spaces and plus", Text(" +12 "), 12},
            {"bool true", ContentValue::FromBool(true), 1},
            {"word text", Text("abc"), std::nullopt, "\"abc\" is not a number"},
            {"empty text", Text(""), std::nullopt, "is not a number"},
            {"text with trailing garbage", Text("12px"), std::nullopt, "is not a number"},
            {"comma decimal text", Text("2,5"), std::nullopt, "is not a number"},
            {"nan text", Text("nan"), std::nullopt, "is not a number"},
            {"infinite text", Text("inf"), std::nullopt, "is not a number"},
            {"JSON cell", ContentValue::FromJson(nlohmann::json::array({1})), std::nullopt, "not a number"},
        },
        [](const ContentValue& value) { return value.ToInt(); });
}

// The limits are uneven because the input is a double. -2^63 is exactly representable and is
// accepted; 2^63 - 1 is not, as the nearest double is 2^63 itself, so the upper side is tested
// with that first value out of range.
TEST(ContentValue, ToLongRoundsHalvesToEvenAndChecksRange) {
    CheckConversions<std::int64_t>(
        {
            {"2.5 gives 2", Number(2.5), 2},
            {"3.5 gives 4", Number(3.5), 4},
            {"-2.5 gives -2", Number(-2.5), -2},
            {"beyond int", Number(1e12), 1000000000000},
            {"clock seconds", Number(1700000000.0), 1700000000},
            {"smallest long", Number(-9223372036854775808.0), std::numeric_limits<std::int64_t>::min()},
            {"2^63 is out", Number(9223372036854775808.0), std::nullopt, "out of range for long"},
            {"far below", Number(-1e20), std::nullopt, "out of range for long"},
            {"word text", Text("soon"), std::nullopt, "\"soon\" is not a number"},
        },
        [](const ContentValue& value) { return value.ToLong(); });
}

// Losing precision is allowed, losing magnitude is not: 0.1 becomes the nearest float, but 1e39
// exceeds the largest float, about 3.4e38, and must throw instead of turning into infinity.
TEST(ContentValue, ToFloatNarrowsAndToDoubleKeeps) {
    CheckConversions<float>(
        {
            {"exact", Number(1.5), 1.5f},
            {"narrowed", Number(0.1), 0.1f},
            {"numeric text", Text("0.25"), 0.25f},
            {"beyond float", Number(1e39), std::nullopt, "out of range for float"},
            {"word text", Text("x"), std::nullopt, "not a number"},
        },
        [](const ContentValue& value) { return value.ToFloat(); });
    // The same 0.1 must come back unchanged here, without a detour through float.
    CheckConversions<double>(
        {
            {"kept", Number(0.1), 0.1},
            {"exponent text", Text("1e-3"), 0.001},
            {"bool", ContentValue::FromBool(false), 0.0},
        },
        [](const ContentValue& value) { return value.ToDouble(); });
}

// A number is true when it is not zero, without rounding: 0.25 is true although ToInt would make
// it 0. Text is accepted as true or false in any letter case, but "yes" is not. A JSON cell is
// refused even when it holds a bool.
TEST(ContentValue, ToBoolTakesBoolsNumbersAndWords) {
    CheckConversions<bool>(
        {
            {"true", ContentValue::FromBool(true), true},
            {"false", ContentValue::FromBool(false), false},
            {"zero", Number(0.0), false},
            {"negative zero", Number(-0.0), false},
            {"non-zero", Number(0.25), true},
            {"word any case", Text("True"), true},
            {"upper word", Text("FALSE"), false},
            {"other word", Text("yes"), std::nullopt, "\"yes\" is not a truth value"},
            {"JSON cell", ContentValue::FromJson(true), std::nullopt, "not a number"},
        },
        [](const ContentValue& value) { return value.ToBool(); });
}

// The text is the shortest that identifies the number, so 0.1 stays "0.1". Plain digits are used
// for 0.00001 and 1700000000, an exponent for 1e-7 and 1e15. Changing this form would also change
// the keys under which rows with number ids are found. JSON is written without spaces.
TEST(ContentValue, ToTextUsesShortestInvariantForm) {
    CheckConversions<std::string>(
        {
            {"whole number", Number(3.0), "3"},
            {"half", Number(1.5), "1.5"},
            {"negative", Number(-2.5), "-2.5"},
            {"tenth", Number(0.1), "0.1"},
            {"zero", Number(0.0), "0"},
            {"large whole", Number(100000.0), "100000"},
            {"clock seconds", Number(1700000000.0), "1700000000"},
            {"tiny", Number(0.00001), "0.00001"},
            {"beyond fixed", Number(1e15), "1e+15"},
            {"below fixed", Number(1e-7), "1e-07"},
            {"bool", ContentValue::FromBool(true), "true"},
            {"JSON", ContentValue::FromJson(nlohmann::json::parse(R"({"a": [1, 2]})")), R"({"a":[1,2]})"},
            {"text", Text("Scrap yard"), "Scrap yard"},
        },
        [](const ContentValue& value) { return value.ToText(); });
}

// Text is not parsed on request, unlike in the number conversions: "[1, 2]" in a text cell stays
// text. Turning text into JSON happens at load time, and only for a JSON column.
TEST(ContentValue, JsonOnlyFromJsonCells) {
    EXPECT_EQ(ContentValue::FromJson(nlohmann::json::array({1, 2})).Json(), nlohmann::json::array({1, 2}));
    try {
        Text("[1, 2]").Json();
        ADD_FAILURE() << "a text cell gave JSON";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("is not a JSON value"));
    }
}

// Kind counts before value: the text "1", the number 1, true and a JSON 1.0 all differ from the
// number cell or from each other as tested, even where their texts would match. Table tests rely
// on this to notice a cell loaded with the wrong type.
TEST(ContentValue, EqualityIsByKindAndValue) {
    EXPECT_EQ(Text("1"), Text("1"));
    EXPECT_EQ(Number(1.0), Number(1.0));
    EXPECT_NE(Text("1"), Number(1.0));
    EXPECT_NE(Number(1.0), ContentValue::FromBool(true));
    EXPECT_NE(Number(1.0), ContentValue::FromJson(1.0));
    EXPECT_EQ(ContentValue::FromJson(nlohmann::json::array({1})), ContentValue::FromJson(nlohmann::json::array({1})));
}

}  // namespace
