/*
 * Plays parsed scripts into a headless world and compares what each frame's input shows, written
 * as one short text per frame. The tests move a manual clock by fixed steps, so a script's times
 * map to known frames and the expected lists can be exact. They cover how touches are spread over
 * frames, how commands reach the program, and what happens when a frame is late or a position
 * cannot be worked out.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/input/ScriptedInput.h"
#include "tests/support/HeadlessWorld.h"

using namespace platform;

namespace {

const char* PhaseName(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
    }
    // Reached only by a value that is none of the phases above.
    return "?";
}

// What a frame saw, as one line: "0:Began@100,200 wheel=1 escape".
std::string Describe(const InputState& in) {
    // Only what happened is written, so a frame without input gives an empty text. Wheel and keys
    // bring their own leading space, which is why a frame without touches reads " wheel=1" in the
    // expected lists.
    std::ostringstream out;
    for (int i = 0; i < in.TouchCount(); ++i) {
        const Touch& t = in.GetTouch(i);
        out << (i ? " " : "") << t.fingerId << ':' << PhaseName(t.phase) << '@' << t.position.x << ',' << t.position.y;
    }
    if (in.ScrollWheel() != 0) out << " wheel=" << in.ScrollWheel();
    if (in.GetKeyDown(Key::Escape)) out << " escape";
    if (in.GetKeyDown(Key::Return)) out << " return";
    return out.str();
}

// Frames of 50 ms; the script is fed before each Step, so a frame sees what was due at its time.
class ScriptedInputPlayTest : public testsupport::WorldTest {
protected:
    static constexpr double dt = 0.05;

    // Gives one text per frame. The script's time starts at the first feed, so entry i shows the
    // input at i x 0.05 seconds, although the clock is moved before that feed too.
    std::vector<std::string> Play(ScriptedInput& script, int frames) {
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i) {
            headless.clock().Advance(dt);
            script.Feed(world());
            world().Step();
            seen.push_back(Describe(world().input));
        }
        return seen;
    }
};

TEST_F(ScriptedInputPlayTest, ADragPressesMovesEveryFrameAndReleasesAfterReachingTheEnd) {
    ScriptedInput script(ScriptedInput::Parse("at 0.1 drag 100 200 300 200 0.2"));
    // The 0.2 seconds of the drag are four frames, so the 200 pixels go by in steps of 50. The
    // finger is seen at the end point before it lifts, which puts the release one frame after t
    // 0.3.
    const std::vector<std::string> seen = Play(script, 9);
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "",                 // t 0: the first feed starts the script
                        "",                 // t 0.05
                        "0:Began@100,200",  // t 0.1
                        "0:Moved@150,200",  // a quarter of the way
                        "0:Moved@200,200",
                        "0:Moved@250,200",
                        "0:Moved@300,200",  // t 0.3: the end
                        "0:Ended@300,200",
                        "",
                    }));
    EXPECT_TRUE(script.Finished());
}

TEST_F(ScriptedInputPlayTest, DeltasOfADragAddUpToItsLength) {
    // From y 10 to y 70 in three frames, with finger 1. A step that was skipped or counted twice
    // would change the sum of 60, even if the last position were right.
    ScriptedInput script(ScriptedInput::Parse("at 0 drag 10 10 10 70 0.15 1"));
    float travelled = 0;
    for (int i = 0; i < 8; ++i) {
        headless.clock().Advance(dt);
        script.Feed(world());
        world().Step();
        // The finger is found only while it touches; the frames after the release add nothing.
        if (const Touch* t = world().input.FindTouch(1)) travelled += t->deltaPosition.y;
    }
    EXPECT_FLOAT_EQ(travelled, 60);
    EXPECT_EQ(world().input.TouchCount(), 0);
}

TEST_F(ScriptedInputPlayTest, ATapInPercentShowsItsPressThenItsRelease) {
    ScriptedInput script(ScriptedInput::Parse("at 0 tap 10% 50%"));
    // Needed before a line in percent is fed: 10% of 200 is 20 and 50% of 100 is 50.
    script.SetScreenSize({200, 100});
    // Press and release are due at the same time but take a frame each; in one frame the press
    // would go unseen.
    EXPECT_EQ(Play(script, 3), (std::vector<std::string>{"0:Began@20,50", "0:Ended@20,50", ""}));
    EXPECT_TRUE(script.Finished());
}

TEST_F(ScriptedInputPlayTest, TwoFingersPressMoveAndRelease) {
    ScriptedInput script(
        ScriptedInput::Parse("at 0 press 10 10\n"
                             "at 0 press 50 50 1\n"
                             "at 0.05 move 20 10\n"
                             "at 0.1 release 1\n"
                             "at 0.15 release\n"));
    // A line without a finger means finger 0. A finger that is down with no line due is reported
    // as Stationary, and releasing finger 1 leaves finger 0 down.
    EXPECT_EQ(Play(script, 5), (std::vector<std::string>{
                                   "0:Began@10,10 1:Began@50,50",
                                   "0:Moved@20,10 1:Stationary@50,50",
                                   "0:Stationary@20,10 1:Ended@50,50",
                                   "0:Ended@20,10",
                                   "",
                               }));
}

TEST_F(ScriptedInputPlayTest, WheelKeysAndProgramCommandsArriveInTheirFrame) {
    ScriptedInput script(
        ScriptedInput::Parse("at 0.05 wheel 1\n"
                             "at 0.1 key escape\n"
                             "at 0.1 screenshot a.png\n"
                             "at 0.15 key return\n"
                             "at 0.15 wheel -0.5\n"
                             "at 0.2 quit\n",
                             {"screenshot", "quit"}));
    std::vector<std::string> commands;
    Subscription sub = script.Command.Subscribe([&](const std::vector<std::string>& words) {
        std::string joined;
        for (const auto& w : words) joined += (joined.empty() ? "" : " ") + w;
        // The command arrives during the feed, before the frame is stepped, so one is added to
        // name the frame about to run. The line due at 0.1 falls in the third frame, the one at
        // 0.2 in the fifth.
        commands.push_back(joined + " @" + std::to_string(Time::FrameCount() + 1));
    });
    // Program commands leave no trace in the input: the frame of the quit line is empty.
    EXPECT_EQ(Play(script, 5), (std::vector<std::string>{"", " wheel=1", " escape", " wheel=-0.5 return", ""}));
    // Fed before the Step of the next frame: frame 3 takes the screenshot line.
    EXPECT_EQ(commands, (std::vector<std::string>{"screenshot a.png @3", "quit @5"}));
}

// The release stands first in the text but is due later. Played in the order of the text, it would
// come before there was a touch to end.
TEST_F(ScriptedInputPlayTest, LinesOutOfOrderRunByTime) {
    ScriptedInput script(ScriptedInput::Parse("at 0.05 release\nat 0 press 5 5\n"));
    EXPECT_EQ(Play(script, 3), (std::vector<std::string>{"0:Began@5,5", "0:Ended@5,5", ""}));
}

TEST_F(ScriptedInputPlayTest, ALongFrameStillShowsEveryStepOfADrag) {
    ScriptedInput script(ScriptedInput::Parse("at 0 drag 0 0 100 0 0.1\nat 0 key return"));
    headless.clock().Advance(dt);
    script.Feed(world());
    world().Step();
    EXPECT_EQ(Describe(world().input), "0:Began@0,0 return");
    // The clock is not moved again in the loop below, so its three frames share one time and
    // everything left of the drag is already due. The move to the end still gets a frame before
    // the release, and the steps in between are dropped.
    headless.clock().Advance(5);  // a stall far past the drag's end
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        script.Feed(world());
        world().Step();
        seen.push_back(Describe(world().input));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"0:Moved@100,0", "0:Ended@100,0", ""}));
}

TEST_F(ScriptedInputPlayTest, APercentPositionWithoutAScreenFailsNamingItsLine) {
    ScriptedInput script(ScriptedInput::Parse("at 0 press 1 1\nat 0.05 move 50% 1\n"));
    headless.clock().Advance(dt);
    script.Feed(world());
    headless.clock().Advance(dt);
    try {
        script.Feed(world());
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "line 2: a position in % needs the screen size");
    }
}

TEST_F(ScriptedInputPlayTest, AttachedToTheWorldEveryChangeShowsInItsOwnFrame) {
    ScriptedInput script(ScriptedInput::Parse("at 0.1 drag 100 200 300 200 0.2"));
    // From here the world's own steps feed the script, with no call to Feed in the loop. The drag
    // is the one from the first test and must give the same frames, with one more empty frame at
    // the end.
    Subscription attached = script.Attach(world());
    std::vector<std::string> seen;
    for (int i = 0; i < 10; ++i) {
        headless.Step(dt);
        seen.push_back(Describe(world().input));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"", "", "0:Began@100,200", "0:Moved@150,200", "0:Moved@200,200",
                                              "0:Moved@250,200", "0:Moved@300,200", "0:Ended@300,200", "", ""}));
}

TEST_F(ScriptedInputPlayTest, TheSameScriptPlaysTheSameOnTheManualClock) {
    // The times 0.37 and 0.33 fall between frames, so the positions are uneven fractions of the
    // path and would show a difference in timing.
    const char* text = "at 0 drag 0 0 90 30 0.37\nat 0.2 press 5 5 1\nat 0.33 release 1\nat 0.4 tap 7 7 2\n";
    ScriptedInput first(ScriptedInput::Parse(text));
    const std::vector<std::string> a = Play(first, 14);
    // A second world, so no touch or clock time carries over from the first run. Play works on the
    // fixture's world, hence the loop written out below. The runs are compared with each other,
    // not with fixed values.
    testsupport::HeadlessWorld other;
    ScriptedInput second(ScriptedInput::Parse(text));
    std::vector<std::string> b;
    for (int i = 0; i < 14; ++i) {
        other.clock().Advance(dt);
        second.Feed(other.world());
        other.world().Step();
        b.push_back(Describe(other.world().input));
    }
    EXPECT_EQ(a, b);
    EXPECT_TRUE(first.Finished());
}

}  // namespace
