/*
 * Drives single tweens through their whole life and checks values, callback order and handle state
 * at chosen moments. Most tests build a linear tween over the fixture's float, attach a logger,
 * step frames of 0.25 s and compare; a one-second tween therefore takes four frames and moves 2.5
 * per frame on its way from 0 to 10. A natural end and a forced completion must both give start,
 * step, complete and kill in that order, while a plain kill leaves out step and complete.
 * Parameterised suites cover loop types and ways of ending.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/tween/TransformTweens.h"
#include "tests/tween/TweenFixture.h"

using namespace platform;
using testing::ElementsAre;

namespace tweentest {
namespace {

TEST_F(TweenTest, MoveReachesItsEndExactlyAtItsDuration) {
    GameObject& box = headless.Create("Box");
    box.transform().localPosition = {2, 1, 0};
    Tween move = TransformTweens::Move(box.transform(), {12, 6, 0}, 1).SetEase(Ease::Linear);
    // Steps of the default length are used here: 30, 29 and 1 of them add up to the one-second
    // duration. The midpoint from 2 to 12 is 7, compared with a tolerance, while the end must be
    // exact.
    headless.StepFrames(30);
    EXPECT_NEAR(box.transform().localPosition.x, 7, 1e-4f);
    headless.StepFrames(29);
    EXPECT_LT(box.transform().localPosition.x, 12);
    EXPECT_TRUE(move.IsActive());
    headless.Step();
    EXPECT_EQ(box.transform().localPosition, (Vector3{12, 6, 0}));
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(Active(), 0u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    // Built without FloatTo, which would set a linear ease. Halfway, the curve gives 1 - (1 -
    // 0.5)^2 = 0.75, hence 7.5.
    Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, 10, 1);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 7.5f);
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensButNotRealTimeOnes) {
    float real = 0;
    FloatTo(10, 1);
    // SetUpdate(true) puts this tween on real time, so it keeps moving while the time scale is
    // zero.
    Tweens::To<float>([&] { return real; }, [&](float v) { real = v; }, 10, 1).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0);
    Frames(2);
    EXPECT_EQ(value, 0);
    EXPECT_FLOAT_EQ(real, 5);
    Time::SetTimeScale(1);
    // The scaled tween has only now played half a second, while the real-time one has played its
    // full second.
    Frames(2);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_FLOAT_EQ(real, 10);
}

TEST_F(TweenTest, DelayHoldsTheTweenAndItReadsItsStartWhenItBegins) {
    Tween t = FloatTo(10, 1).SetDelay(0.5f);
    Logged(t, "t");
    Frames(1);
    value = 4;  // changed during the delay: the tween starts from here
    // The 0.5 s delay runs out in this frame, so the tween starts at position zero: the start
    // event fires but the value stays 4.
    Frames(1);
    EXPECT_THAT(events, ElementsAre("t:start"));
    EXPECT_EQ(value, 4);
    // Half of the way from 4 to 10 is 7; a start value read at creation would give 5.
    Frames(2);
    EXPECT_FLOAT_EQ(value, 7);
    Frames(2);
    EXPECT_EQ(value, 10);
    EXPECT_THAT(events, ElementsAre("t:start", "t:step", "t:complete", "t:kill"));
}

TEST_F(TweenTest, CallbacksComeInOrderWithOneStepPerLoop) {
    int updates = 0;
    // Two loops of 0.5 s end in frames 2 and 4. The last loop reports its own step before the
    // tween completes.
    Tween t = FloatTo(10, 0.5f).SetLoops(2).OnUpdate([&] { ++updates; });
    Logged(t, "t");
    Frames(4);
    EXPECT_THAT(events, ElementsAre("t:start", "t:step", "t:step", "t:complete", "t:kill"));
    EXPECT_EQ(updates, 4);
}

// Five frames are 1.25 s, a quarter into the second loop. Restart is at 2.5 again, Yoyo is on its
// way back at 10 - 2.5 = 7.5, and Incremental builds on the first loop with 10 + 2.5 = 12.5. After
// three loops Yoyo has gone out, back and out, so it rests at 10, and Incremental has added 10
// three times.
struct LoopCase {
    const char* name;
    LoopType type;
    float atOneAndAQuarter;
    float atEnd;
};

class TweenLoops : public TweenTest, public testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, PlayEachLoopTheirWay) {
    const LoopCase& c = GetParam();
    FloatTo(10, 1).SetLoops(3, c.type);
    Frames(5);
    EXPECT_FLOAT_EQ(value, c.atOneAndAQuarter);
    Frames(7);
    EXPECT_FLOAT_EQ(value, c.atEnd);
    EXPECT_EQ(Active(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Types, TweenLoops,
                         testing::Values(LoopCase{"Restart", LoopType::Restart, 2.5f, 10},
                                         LoopCase{"Yoyo", LoopType::Yoyo, 7.5f, 10},
                                         LoopCase{"Incremental", LoopType::Incremental, 12.5f, 30}),
                         [](const testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

TEST_F(TweenTest, EndlessLoopsKeepGoing) {
    Tween t = FloatTo(10, 1).SetLoops(-1, LoopType::Yoyo);
    // After 101 full loops a Yoyo tween is on a backward one, so half a loop further it reads 5
    // and a quarter later 2.5, going down.
    headless.RunFor(101.5, frame);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FLOAT_EQ(value, 5);
    headless.RunFor(0.25, frame);
    EXPECT_FLOAT_EQ(value, 2.5f);
}

// Both cases kill after one frame, at 2.5. The expected events show the difference: completion
// adds the end value, a step and a complete before the kill.
struct KillCase {
    const char* name;
    bool complete;
    float value;
    std::vector<std::string> events;
};

class TweenKill : public TweenTest, public testing::WithParamInterface<KillCase> {};

TEST_P(TweenKill, EndsTheTweenAndCompletesItOnlyWhenAsked) {
    const KillCase& c = GetParam();
    Tween t = FloatTo(10, 1);
    Logged(t, "t");
    Frames(1);
    t.Kill(c.complete);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FLOAT_EQ(value, c.value);
    // Long enough to pass the original end, so a tween that was still running would change the
    // value or add events.
    Frames(4);
    EXPECT_FLOAT_EQ(value, c.value);
    EXPECT_EQ(events, c.events);
}

INSTANTIATE_TEST_SUITE_P(Modes, TweenKill,
                         testing::Values(KillCase{"WithoutComplete", false, 2.5f, {"t:start", "t:kill"}},
                                         KillCase{
                                             "WithComplete", true, 10, {"t:start", "t:step", "t:complete", "t:kill"}}),
                         [](const testing::TestParamInfo<KillCase>& info) { return std::string(info.param.name); });

TEST_F(TweenTest, CompletingBeforeTheFirstUpdateStartsAndEndsIt) {
    Tween t = FloatTo(10, 1).SetDelay(3);
    Logged(t, "t");
    // No frame has run and the delay is still whole. Complete skips the delay and still fires the
    // start event before the others.
    t.Complete();
    EXPECT_EQ(value, 10);
    EXPECT_THAT(events, ElementsAre("t:start", "t:step", "t:complete", "t:kill"));
}

// The frame count picks the loop in which Complete is called. Restart at 1.25 s finishes on 10.
// Yoyo goes to 0 from either direction, after one frame going out or five frames coming back.
// Incremental at 2.25 s is in its third loop, which ends at 30.
struct EndlessCompleteCase {
    const char* name;
    LoopType type;
    int frames;
    float value;
};

class EndlessComplete : public TweenTest, public testing::WithParamInterface<EndlessCompleteCase> {};

// Completing an endless tween must leave it at rest, not wherever it happened to be.
TEST_P(EndlessComplete, EndsTheCurrentLoop) {
    const EndlessCompleteCase& c = GetParam();
    bool completed = false;
    Tween t = FloatTo(10, 1).SetLoops(-1, c.type).OnComplete([&] { completed = true; });
    Frames(c.frames);
    t.Complete();
    EXPECT_FLOAT_EQ(value, c.value);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(t.IsActive());
}

INSTANTIATE_TEST_SUITE_P(Types, EndlessComplete,
                         testing::Values(EndlessCompleteCase{"RestartEndsOnTheEndValue", LoopType::Restart, 5, 10},
                                         EndlessCompleteCase{"YoyoGoingOutReturnsToTheStart", LoopType::Yoyo, 1, 0},
                                         EndlessCompleteCase{"YoyoComingBackReturnsToTheStart", LoopType::Yoyo, 5, 0},
                                         EndlessCompleteCase{"IncrementalEndsItsLoop", LoopType::Incremental, 9, 30}),
                         [](const testing::TestParamInfo<EndlessCompleteCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(TweenTest, AHandleIsSafeToUseAfterItsTweenEnded) {
    int completions = 0;
    Tween t = FloatTo(10, 0.25f).OnComplete([&] { ++completions; });
    Frames(2);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(t.Duration(), 0);
    // Settings on an ended tween are ignored. Were this callback attached and run, completions
    // would be more than 1.
    t.SetEase(Ease::InBack).SetLoops(3).SetDelay(1).OnComplete([&] { completions += 10; });
    t.Restart();
    t.Play();
    t.Complete();
    t.Kill(true);
    Frames(4);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(value, 10);

    // A default handle refers to no tween and accepts the same calls.
    Tween none;
    none.Kill(true);
    EXPECT_FALSE(none.IsActive());
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
    Tween t = FloatTo(10, 1);
    Frames(1);
    t.Pause();
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    // Longer than the time left, so a pause that failed to hold would finish the tween.
    Frames(4);
    EXPECT_FLOAT_EQ(value, 2.5f);
    t.Play();
    EXPECT_TRUE(t.IsPlaying());
    Frames(3);
    EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, RestartShowsTheStartAndPlaysAgainWithoutASecondStart) {
    // A start other than zero shows that Restart goes back to the value the tween read when it
    // began.
    value = 2;
    Tween t = FloatTo(10, 1);
    Logged(t, "t");
    Frames(2);
    t.Restart();
    EXPECT_EQ(value, 2);
    // Three frames are 0.75 s. Had the restart kept the earlier half second, the tween would
    // already have ended.
    Frames(3);
    EXPECT_TRUE(t.IsActive());
    Frames(1);
    EXPECT_EQ(value, 10);
    EXPECT_THAT(events, ElementsAre("t:start", "t:step", "t:complete", "t:kill"));
}

TEST_F(TweenTest, ATweensOwnTimeScaleSetsItsSpeed) {
    // One frame counts double: 0.25 s * 2 is half the duration.
    Tween t = FloatTo(10, 1).SetTimeScale(2);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 5);
    // Zero is allowed and holds the tween in place without ending it; a negative scale throws.
    t.SetTimeScale(0);
    Frames(4);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_THROW(t.SetTimeScale(-1), std::invalid_argument);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    value = 3;
    FloatTo(10, 0.5f).SetRelative();
    Frames(2);
    EXPECT_EQ(value, 13);
}

TEST_F(TweenTest, ACustomCurveReplacesTheEase) {
    FloatTo(10, 1).SetEase([](float t) { return t * t * t; });
    // At half time the curve gives 0.5^3 = 0.125 of the way to 10.
    Frames(2);
    EXPECT_FLOAT_EQ(value, 1.25f);
}

TEST_F(TweenTest, ZeroDurationEndsOnItsFirstUpdate) {
    Tween t = FloatTo(10, 0);
    Logged(t, "t");
    // Creating the tween writes nothing, even with no duration; the end value comes with the first
    // update.
    EXPECT_EQ(value, 0);
    Frames(1);
    EXPECT_EQ(value, 10);
    EXPECT_THAT(events, ElementsAre("t:start", "t:step", "t:complete", "t:kill"));
}

TEST_F(TweenTest, FloatTweenHandsEveryStepToItsCallback) {
    std::vector<float> steps;
    Tweens::Float(1, 3, 1, [&](float v) { steps.push_back(v); }).SetEase(Ease::Linear);
    // The start value 1 is not handed over. The first call comes after a frame, with 1 + 0.25 * 2
    // = 1.5, and the last gets exactly 3.
    Frames(4);
    EXPECT_THAT(steps, ElementsAre(1.5f, 2, 2.5f, 3));
}

TEST_F(TweenTest, KillingItselfFromItsOwnUpdateStopsAtOnce) {
    // Declared before it is assigned because the callback captures the handle by reference and
    // uses it during a later update.
    Tween t;
    t = FloatTo(10, 1).OnUpdate([&] { t.Kill(); });
    Logged(t, "t");
    Frames(3);
    // The setter runs before OnUpdate, so the first frame's value stays although the tween is
    // killed in that frame.
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_THAT(events, ElementsAre("t:start", "t:kill"));
}

TEST_F(TweenTest, CompletingItselfFromItsOwnUpdateCompletesOnce) {
    Tween t;
    // Completing from inside the update must not let that update, or a later one, report a second
    // end.
    t = FloatTo(10, 1).OnUpdate([&] { t.Complete(); });
    Logged(t, "t");
    Frames(3);
    EXPECT_EQ(value, 10);
    EXPECT_THAT(events, ElementsAre("t:start", "t:step", "t:complete", "t:kill"));
}

TEST_F(TweenTest, ATweenStartedInACallbackPlaysFromTheNextUpdate) {
    Tween second;
    // Created while the second frame is being updated. If it advanced in that same frame, the
    // value would already be 5 instead of 10.
    FloatTo(10, 0.5f).OnComplete([&] { second = FloatTo(0, 0.5f); });
    Frames(2);
    EXPECT_EQ(value, 10);
    EXPECT_TRUE(second.IsActive());
    Frames(1);
    EXPECT_FLOAT_EQ(value, 5);
    Frames(1);
    EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, AFailingSetterIsLoggedAndStopsOnlyItsTween) {
    float other = 0;
    bool completed = false;
    // The setter throws on its first call. That tween ends without completing, while the one
    // created after it still reaches its end in the same four frames.
    Tween failing =
        Tweens::To<float>([] { return 0.0f; }, [](float) { throw std::runtime_error("no such label"); }, 1, 1)
            .OnComplete([&] { completed = true; });
    Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 1, 1);
    Frames(4);
    EXPECT_TRUE(headless.log().ContainsError("no such label"));
    EXPECT_FALSE(failing.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(other, 1);
}

TEST_F(TweenTest, DelayedCallsWaitScaledOrRealTime) {
    int scaled = 0, real = 0, killed = 0;
    Tweens::DelayedCall(0.5f, [&] { ++scaled; });
    Tweens::DelayedCall(
        0.5f, [&] { ++real; }, true);
    Tweens::DelayedCall(0.5f, [&] { ++killed; }).Kill();
    // From here only the real-time call counts down, and it needs two frames of 0.25 s.
    Time::SetTimeScale(0);
    Frames(1);
    EXPECT_EQ(real, 0);
    Frames(1);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(scaled, 0);
    Time::SetTimeScale(1);
    // The scaled call has waited no time so far, so it needs two frames of its own.
    Frames(1);
    EXPECT_EQ(scaled, 0);
    Frames(1);
    EXPECT_EQ(scaled, 1);
    // Extra frames show that each call fires once and that the killed one stays silent.
    Frames(4);
    EXPECT_EQ(scaled + real, 2);
    EXPECT_EQ(killed, 0);
}

TEST_F(TweenTest, BadSettingsAreRefused) {
    // Negative times throw instead of being taken as zero, which is itself a valid duration.
    EXPECT_THROW(FloatTo(1, -1), std::invalid_argument);
    EXPECT_THROW(FloatTo(1, 1).SetDelay(-1), std::invalid_argument);
    EXPECT_THROW(Tweens::DelayedCall(-1, [] {}), std::invalid_argument);
}

}  // namespace
}  // namespace tweentest
