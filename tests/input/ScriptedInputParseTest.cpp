/*
 * Checks how lines of the form "at TIME COMMAND" become records and how broken ones are refused.
 * Two tables carry the syntax: one lists good lines with the record expected from each, the other
 * bad lines with a part of the error text, so a new rule usually needs just a new row. The tests
 * after them cover line numbering, the program's own commands and loading from a file.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/input/ScriptedInput.h"

using namespace platform;
using Kind = ScriptedInput::Kind;

namespace {

// Words accepted besides the built-in commands. A line that starts with one becomes a Command
// whose words are kept as text; a command in neither set is an error.
const std::vector<std::string> programCommands{"screenshot", "quit"};

// Rows fill this struct by position, so the order of the fields matters. The defaults are also
// expectations: they are what the parser must leave in a field that the line does not set.
struct GoodLine {
    const char* name;
    const char* text;
    Kind kind;
    double time;
    ScriptedInput::Position from, to;
    int finger = 0;
    double duration = 0;
    float wheel = 0;
    // Compared for each row, so lines without a key must carry Escape too.
    Key key = Key::Escape;
    std::vector<std::string> words = {};
};

class ScriptGoodLine : public ::testing::TestWithParam<GoodLine> {};

// The unit flag is compared as well as the number, since the same number in pixels and as a share
// of the screen means different places.
void ExpectPosition(const ScriptedInput::Position& actual, const ScriptedInput::Position& expected, const char* what) {
    EXPECT_FLOAT_EQ(actual.x.value, expected.x.value) << what;
    EXPECT_EQ(actual.x.percent, expected.x.percent) << what;
    EXPECT_FLOAT_EQ(actual.y.value, expected.y.value) << what;
    EXPECT_EQ(actual.y.percent, expected.y.percent) << what;
}

// Every field is compared, not just those the command uses. A release, for example, must leave
// both positions, the duration and the wheel at their defaults.
TEST_P(ScriptGoodLine, Parses) {
    const GoodLine& c = GetParam();
    const std::vector<ScriptedInput::Line> lines = ScriptedInput::Parse(c.text, programCommands);
    ASSERT_EQ(lines.size(), 1u);
    const ScriptedInput::Line& l = lines[0];
    EXPECT_EQ(l.number, 1);
    EXPECT_EQ(l.kind, c.kind);
    EXPECT_DOUBLE_EQ(l.time, c.time);
    ExpectPosition(l.from, c.from, "from");
    ExpectPosition(l.to, c.to, "to");
    EXPECT_EQ(l.finger, c.finger);
    EXPECT_DOUBLE_EQ(l.duration, c.duration);
    EXPECT_FLOAT_EQ(l.wheel, c.wheel);
    EXPECT_EQ(l.key, c.key);
    EXPECT_EQ(l.words, c.words);
}

using P = ScriptedInput::Position;
constexpr ScriptedInput::Coordinate px(float v) { return {v, false}; }
// Percentages are held as fractions: "12.5%" is expected as 0.125.
constexpr ScriptedInput::Coordinate pc(float v) { return {v, true}; }

// After the positions a row gives finger, duration, wheel, key and words. A script line puts the
// seconds of a drag before the finger, so "drag 1 2 3 4 0 1" is finger 1 with duration 0, written
// here as 1, 0. The last argument turns the row's name into the test's name, so names must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptGoodLine,
    ::testing::Values(
        GoodLine{"Press", "at 0.5 press 100 200", Kind::Press, 0.5, P{px(100), px(200)}, {}},
        GoodLine{"PressWithFinger", "at 1 press 10 20 2", Kind::Press, 1, P{px(10), px(20)}, {}, 2},
        GoodLine{"Percent", "at 0 move 50% 12.5%", Kind::Move, 0, P{pc(0.5f), pc(0.125f)}, {}},
        GoodLine{"MixedUnits", "at 0 tap 25% 40", Kind::Tap, 0, P{pc(0.25f), px(40)}, {}},
        GoodLine{"NegativePixels", "at 0 move -5 1e2", Kind::Move, 0, P{px(-5), px(100)}, {}},
        GoodLine{"Release", "at 2 release", Kind::Release, 2, {}, {}},
        GoodLine{"ReleaseFinger", "at 2 release 1", Kind::Release, 2, {}, {}, 1},
        GoodLine{"Drag", "at 3 drag 10% 50% 90% 50% 0.75", Kind::Drag, 3, P{pc(0.1f), pc(0.5f)}, P{pc(0.9f), pc(0.5f)},
                 0, 0.75},
        GoodLine{"DragWithFinger", "at 3 drag 1 2 3 4 0 1", Kind::Drag, 3, P{px(1), px(2)}, P{px(3), px(4)}, 1, 0},
        GoodLine{"WheelDown", "at 4 wheel -1", Kind::Wheel, 4, {}, {}, 0, 0, -1},
        GoodLine{"Escape", "at 5 key escape", Kind::KeyDown, 5, {}, {}, 0, 0, 0, Key::Escape},
        GoodLine{"Return", "at 5 key return", Kind::KeyDown, 5, {}, {}, 0, 0, 0, Key::Return},
        GoodLine{"ProgramCommand",
                 "at 6 screenshot out/shot.png",
                 Kind::Command,
                 6,
                 {},
                 {},
                 0,
                 0,
                 0,
                 Key::Escape,
                 {"screenshot", "out/shot.png"}},
        GoodLine{"ProgramCommandAlone", "at 7 quit", Kind::Command, 7, {}, {}, 0, 0, 0, Key::Escape, {"quit"}},
        GoodLine{
            "SpacesTabsAndComment", "  at\t1   press 3 4   # the first press\r", Kind::Press, 1, P{px(3), px(4)}, {}}),
    [](const ::testing::TestParamInfo<GoodLine>& info) { return std::string(info.param.name); });

struct BadLine {
    const char* name;
    const char* text;
    const char* message;  // a part of the failure's text
};

class ScriptBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptBadLine, FailsNamingTheLine) {
    const BadLine& c = GetParam();
    // A good line and a comment first, so the number counts every line of the file.
    const std::string text = "at 0 press 1 1\n# note\n" + std::string(c.text) + "\nat 9 release\n";
    try {
        ScriptedInput::Parse(text, programCommands);
        FAIL() << "parsed: " << c.text;
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        // A search from the end limited to position 0 finds the text only at the very start, so
        // this checks the prefix.
        EXPECT_EQ(what.rfind("line 3: ", 0), 0u) << what;
        EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
}

// Some refusals are easy to lose: "inf" reads as a number but is no time, key names are
// case-sensitive, and a minus sign is wrong for a time, a finger or a duration although pixels and
// the wheel accept it. The count in the message switches between "1 value" and "0 values".
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptBadLine,
    ::testing::Values(BadLine{"NoAt", "press 1 2", "expected 'at TIME COMMAND"},
                      BadLine{"NoCommand", "at 1", "expected 'at TIME COMMAND"},
                      BadLine{"TimeNotANumber", "at soon press 1 2", "'soon' is not a time"},
                      BadLine{"NegativeTime", "at -1 press 1 2", "'-1' is not a time"},
                      BadLine{"InfiniteTime", "at inf press 1 2", "'inf' is not a time"},
                      BadLine{"UnknownCommand", "at 1 prss 1 2", "unknown command 'prss'"},
                      BadLine{"UnlistedProgramCommand", "at 1 scrennshot a.png", "unknown command 'scrennshot'"},
                      BadLine{"UnknownKey", "at 1 key space", "unknown key 'space' (escape or return)"},
                      BadLine{"KeyNameInCapitals", "at 1 key Escape", "unknown key 'Escape'"},
                      BadLine{"KeyWithoutName", "at 1 key", "key takes a key name, not 0 values"},
                      BadLine{"PressOneValue", "at 1 press 5", "press takes X Y [finger], not 1 value"},
                      BadLine{"PressTooMany", "at 1 press 5 5 1 1", "press takes X Y [finger], not 4 values"},
                      BadLine{"PositionNotANumber", "at 1 move left 5", "'left' is not a position"},
                      BadLine{"PercentAlone", "at 1 move % 5", "'%' is not a position"},
                      BadLine{"NegativeFinger", "at 1 press 1 2 -1", "'-1' is not a finger"},
                      BadLine{"FractionalFinger", "at 1 release 1.5", "'1.5' is not a finger"},
                      BadLine{"DragShort", "at 1 drag 1 2 3 4", "drag takes X1 Y1 X2 Y2 SECONDS [finger]"},
                      BadLine{"DragNegativeDuration", "at 1 drag 1 2 3 4 -2", "'-2' is not a duration"},
                      BadLine{"WheelNotANumber", "at 1 wheel up", "'up' is not a wheel amount"},
                      BadLine{"TapTooFew", "at 1 tap", "tap takes X Y [finger], not 0 values"}),
    [](const ::testing::TestParamInfo<BadLine>& info) { return std::string(info.param.name); });

TEST(ScriptParseTest, BlankLinesAndCommentsAreSkippedAndLinesKeepTheirNumbers) {
    const auto lines = ScriptedInput::Parse("# a script\n\n   \nat 1 key escape # leave\r\nat 0 wheel 1", {});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].number, 4);
    EXPECT_EQ(lines[1].number, 5);
    // An empty text is a script without lines, not an error.
    EXPECT_TRUE(ScriptedInput::Parse("", {}).empty());
}

TEST(ScriptParseTest, WithoutProgramCommandsOnlyBuiltInOnesParse) {
    EXPECT_THROW(ScriptedInput::Parse("at 1 quit"), std::runtime_error);
}

class ScriptLoadTest : public ::testing::Test {
protected:
    // The process id and the test's name keep tests that run at the same time out of each other's
    // files. The name can be read here because the fixture is created while its test is already
    // the current one.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("shelter-script-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = (dir / name).string();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned. Binary mode writes the line ends as given.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

TEST_F(ScriptLoadTest, ReadsAFileAndNamesItInFailures) {
    const std::string good = Write("good.txt", "at 0 tap 1 1\nat 1 quit\n");
    EXPECT_EQ(ScriptedInput::Load(good, programCommands).size(), 2u);

    const std::string bad = Write("bad.txt", "at 0 tap 1 1\nat 1 key tab\n");
    try {
        ScriptedInput::Load(bad, programCommands);
        FAIL();
    } catch (const std::runtime_error& e) {
        // The whole text is compared: Load puts the path in front of the message that names the
        // line.
        EXPECT_EQ(std::string(e.what()), bad + ": line 2: unknown key 'tab' (escape or return)");
    }

    // A missing file throws instead of giving an empty script.
    EXPECT_THROW(ScriptedInput::Load((dir / "missing.txt").string()), std::runtime_error);
}

TEST_F(ScriptLoadTest, RefusesAHugeFileBeforeReadingIt) {
    const std::string path = Write("huge.txt", "");
    // Grows the empty file to 64 x 1,048,576 bytes without the test writing them. The message is
    // checked below because an exception alone could also come from parsing the contents.
    std::filesystem::resize_file(path, 64u << 20);
    try {
        ScriptedInput::Load(path);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("too large"), std::string::npos) << e.what();
    }
}

}  // namespace
