/*
 * Checks how a Sequence places tweens and callbacks on one timeline, plays and loops it, and how
 * it reacts to being killed, completed or built wrongly. Tests build the sequence, advance it with
 * Frames in steps of 0.25 seconds, and then look at the animated values or at the shared event
 * log, whose entries after the "@" are times in seconds. Building has to be finished before the
 * first frame, since a sequence that has started takes no more tweens.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/tween/Sequence.h"
#include "tests/tween/TweenFixture.h"

using namespace platform;
using testing::ElementsAre;

namespace tweentest {
namespace {

class SequenceTest : public TweenTest {
protected:
    Sequence sequence = Tweens::NewSequence();
    // A second animated value, so that two tweens running side by side can be told apart.
    float other = 0;

    Tween OtherTo(float end, float duration) {
        return Tweens::To<float>([this] { return other; }, [this](float v) { other = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // A tween that changes nothing, for tests in which only its time on the timeline counts.
    Tween Quiet(float duration) {
        return Tweens::Float(0, 1, duration, [](float) {});
    }
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceTweensOnTheTimeline) {
    Tween a = Quiet(1), b = Quiet(0.5f), c = Quiet(1), d = Quiet(0.5f);
    Timed(a, "a");
    Timed(b, "b");
    Timed(c, "c");
    Timed(d, "d");
    // Join puts b beside a at 0, c follows the interval at 1.5, d goes to 0.25, and the prepended
    // second shifts them all. That leaves a at 1 to 2, b at 1 to 1.5, d at 1.25 to 1.75 and c at
    // 2.5 to 3.5.
    sequence.Append(a).Join(b).AppendInterval(0.5f).Append(c).Insert(0.25f, d).PrependInterval(1);
    Timed(sequence, "sequence");
    EXPECT_FLOAT_EQ(sequence.Duration(), 3.5f);
    Frames(16);
    EXPECT_THAT(events, ElementsAre("sequence:start@0.25", "a:start@1", "b:start@1", "d:start@1.25", "b:complete@1.5",
                                    "d:complete@1.75", "a:complete@2", "c:start@2.5", "c:complete@3.5",
                                    "sequence:complete@3.5"));
    // Children end together with their sequence.
    EXPECT_FALSE(a.IsActive());
}

TEST_F(SequenceTest, CallbacksRunAtTheirTimesInTheOrderOfTheTimeline) {
    sequence.AppendCallback([this] { At("first"); })
        .Append(Quiet(0.5f))
        .AppendCallback([this] { At("afterTween"); })
        .InsertCallback(0.25f, [this] { At("inserted"); })
        .AppendInterval(0.5f)
        .AppendCallback([this] { At("last"); });
    // "first" lies at 0 and runs in the first frame, which ends at 0.25, together with "inserted".
    // Within a frame the place on the timeline decides: "inserted" was added after "afterTween"
    // but runs before it.
    Frames(6);
    EXPECT_THAT(events, ElementsAre("first@0.25", "inserted@0.25", "afterTween@0.5", "last@1"));
}

TEST_F(SequenceTest, ATweenStartsFromWhereTheOneBeforeItEnded) {
    sequence.Append(FloatTo(10, 0.5f)).Append(FloatTo(0, 0.5f));
    Frames(3);
    // The second tween is halfway from 10 to 0. Had it read its start when it was built, with the
    // value at 0, the result would be 0.
    EXPECT_FLOAT_EQ(value, 5);
    Frames(1);
    EXPECT_EQ(value, 0);
}

// A wobble: each relative step is an offset from where the step before it left the value.
TEST_F(SequenceTest, RelativeStepsAddUpFromWhereTheLastOneEnded) {
    value = 3;
    // 3 + 10 = 13, then 13 - 4 = 9. Offsets taken from the value at building time would end at -1.
    sequence.Append(FloatTo(10, 0.5f).SetRelative()).Append(FloatTo(-4, 0.5f).SetRelative());
    Frames(2);
    EXPECT_EQ(value, 13);
    Frames(2);
    EXPECT_EQ(value, 9);
}

TEST_F(SequenceTest, JoiningAnEmptySequenceAndInsertingBeforeTheStartPlayFromTheStart) {
    // With nothing to join, the tween goes to 0, and the negative time is raised to 0 as well, so
    // the duration stays 0.5.
    sequence.Join(FloatTo(10, 0.5f)).Insert(-1, OtherTo(10, 0.5f));
    Frames(1);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_FLOAT_EQ(other, 5);
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.5f);
}

TEST_F(SequenceTest, EndlessRestartLoopsRewindAndReplayTheirCallbacks) {
    int loopsStarted = 0;
    sequence.AppendCallback([&] { ++loopsStarted; }).Append(FloatTo(10, 0.5f)).Append(FloatTo(20, 0.5f)).SetLoops(-1);
    Frames(3);
    EXPECT_FLOAT_EQ(value, 15);
    // At 1.25 seconds the second loop is 0.25 in. The value was put back to 0 and is on its way to
    // 10 again.
    Frames(2);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(loopsStarted, 2);
    // 100 more loops of one second each: the same place in the loop, and the callback has run 100
    // more times.
    headless.RunFor(100, frame);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(loopsStarted, 102);
    EXPECT_TRUE(sequence.IsActive());
}

TEST_F(SequenceTest, EndlessYoyoLoopsPlayEveryOtherLoopBackwards) {
    int atStart = 0, atEnd = 0;
    sequence.AppendCallback([&] { ++atStart; })
        .Append(FloatTo(10, 0.5f))
        .Append(FloatTo(20, 0.5f))
        .AppendCallback([&] { ++atEnd; })
        .SetLoops(-1, LoopType::Yoyo);
    // At 1.25 seconds the sequence runs backwards and is at 0.75 of its timeline, halfway between
    // 10 and 20.
    Frames(5);
    EXPECT_FLOAT_EQ(value, 15);
    EXPECT_EQ(atEnd, 1);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 5);
    Frames(1);
    EXPECT_EQ(value, 0);
    // Once at the outset and once on arriving back at 0. A callback at a turning point runs once
    // per turn, so playing forwards again does not add a third.
    EXPECT_EQ(atStart, 2);
    Frames(4);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(atEnd, 2);
    EXPECT_EQ(atStart, 2);
}

TEST_F(SequenceTest, KillingFromTheEndOfALoopStopsItThere) {
    sequence.Append(FloatTo(10, 0.5f)).Append(FloatTo(0, 0.5f)).SetLoops(-1);
    Frames(5);
    // Set in the middle of the second loop, so it first runs when that loop ends at 2 seconds. The
    // kill must take effect before a third loop moves the value.
    sequence.OnStepComplete([this] { sequence.Kill(); });
    Frames(1);
    EXPECT_EQ(value, 10);
    Frames(2);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(sequence.IsActive());
    Frames(2);
    EXPECT_EQ(value, 0);
}

TEST_F(SequenceTest, KillingAChildTakesItOutAndTheSequencePlaysOn) {
    Tween a = FloatTo(10, 1);
    Logged(a, "a");
    sequence.Append(a).Join(OtherTo(10, 1));
    Frames(2);
    a.Complete();  // a child follows its sequence: no effect
    a.Pause();
    EXPECT_TRUE(a.IsActive());
    a.Kill();
    // The killed child leaves its value at 5, where it was, and the log has no "a:complete", while
    // its neighbour runs to the end.
    EXPECT_FALSE(a.IsActive());
    Frames(2);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(other, 10);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_THAT(events, ElementsAre("a:start", "a:kill"));
}

TEST_F(SequenceTest, KillingAChildWithCompleteSetsItsEndAtOnce) {
    Tween a = FloatTo(10, 1);
    Logged(a, "a");
    sequence.Append(a);
    Frames(1);
    a.Kill(true);
    EXPECT_EQ(value, 10);
    // Step and complete are reported before the kill, as if the tween had run out by itself.
    EXPECT_THAT(events, ElementsAre("a:start", "a:step", "a:complete", "a:kill"));
}

TEST_F(SequenceTest, KillingItselfFromItsOwnCallbackStopsWhatFollows) {
    Tween later = OtherTo(10, 0.5f);
    // The kill comes from inside the sequence's own update. Nothing behind the callback may play,
    // and the tween that has not started yet is killed too.
    sequence.Append(FloatTo(10, 0.5f)).AppendCallback([this] { sequence.Kill(); }).Append(later);
    Frames(4);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(other, 0);
    EXPECT_FALSE(later.IsActive());
    EXPECT_EQ(Active(), 0u);
}

TEST_F(SequenceTest, CompletingRunsTheCallbacksItPassesAndSetsEveryEnd) {
    sequence.Append(FloatTo(10, 1)).AppendCallback([this] { events.push_back("end"); }).Join(OtherTo(5, 1));
    sequence.OnComplete([this] { events.push_back("complete"); });
    Frames(1);
    // Jumps from 0.25 seconds to the end: the callback on the way still runs, and before the
    // sequence's own OnComplete.
    sequence.Complete();
    EXPECT_EQ(value, 10);
    EXPECT_EQ(other, 5);
    EXPECT_THAT(events, ElementsAre("end", "complete"));
}

TEST_F(SequenceTest, KillingWithoutCompleteRunsNoneOfWhatIsLeft) {
    sequence.Append(FloatTo(10, 1)).AppendCallback([this] { events.push_back("end"); });
    sequence.OnComplete([this] { events.push_back("complete"); });
    Frames(1);
    sequence.Kill();
    Frames(8);
    // A quarter of the way to 10, left as it was at the kill.
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_TRUE(events.empty());
}

TEST_F(SequenceTest, ANestedSequencePlaysInsideAndRewindsWithItsParent) {
    Sequence inner = Tweens::NewSequence();
    inner.Append(FloatTo(10, 0.5f)).Append(FloatTo(0, 0.5f));
    // One loop is 0.5 of waiting and 1 of the inner sequence, so 6 frames, and both loops take 12.
    // After 9 frames the inner one must have been rewound to be rising through 5 again.
    sequence.AppendInterval(0.5f).Append(inner).SetLoops(2);
    Frames(3);
    EXPECT_FLOAT_EQ(value, 5);
    Frames(3);
    EXPECT_EQ(value, 0);
    Frames(3);
    EXPECT_FLOAT_EQ(value, 5);
    Frames(3);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(inner.IsActive());
    EXPECT_EQ(Active(), 0u);
}

TEST_F(SequenceTest, BuildingMistakesAreRefused) {
    // Runs for a frame by itself, and a tween that has already started can't be put into a
    // sequence.
    Tween started = Quiet(1);
    Frames(1);
    Sequence fresh = Tweens::NewSequence();
    EXPECT_THROW(fresh.Append(started), std::invalid_argument);
    EXPECT_THROW(fresh.Append(Tween()), std::invalid_argument);
    // An endless tween has no end after which the next could be placed.
    EXPECT_THROW(fresh.Append(Quiet(1).SetLoops(-1)), std::invalid_argument);
    EXPECT_THROW(fresh.AppendInterval(-1), std::invalid_argument);

    Sequence open = Tweens::NewSequence();
    Sequence inner = Tweens::NewSequence();
    Tween child = Quiet(1);
    inner.Append(child);
    open.Append(inner);
    EXPECT_THROW(open.Append(open), std::invalid_argument);
    // Once nested, inner can't grow, as its length is already part of the outer timeline. The same
    // goes for the loops and the delay of child below.
    EXPECT_THROW(inner.Append(Quiet(1)), std::logic_error);
    EXPECT_THROW(open.Append(child), std::invalid_argument);
    EXPECT_THROW(child.SetLoops(2), std::logic_error);
    EXPECT_THROW(child.SetDelay(1), std::logic_error);
    child.SetEase(Ease::InSine);  // eases and callbacks may still change

    // Starts the outer sequence, which closes it to further building.
    Frames(1);
    EXPECT_THROW(open.Append(Quiet(1)), std::logic_error);
}

}  // namespace
}  // namespace tweentest
