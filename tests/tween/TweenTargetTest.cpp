/*
 * Ties tweens to the object or component they act on and checks when that link ends them. Tests
 * start tweens on the crate, the barrel or the fixture's float, step quarter-second frames, then
 * read transforms, handles and the event log. A target can end its tweens in two ways: an explicit
 * kill, with or without completion, or its own destruction, which stops them silently. Destruction
 * takes effect at the end of a frame, so those tests step once more before they expect a tween to
 * be gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/tween/TransformTweens.h"
#include "tests/tween/TweenFixture.h"

using namespace platform;
using testing::ElementsAre;

namespace tweentest {
namespace {

class TweenTargetTest : public TweenTest {
protected:
    GameObject& crate = headless.Create("Crate");
    GameObject& barrel = headless.Create("Barrel");
};

// x and scale are the crate's values after the kill. One frame is a quarter of each one-second
// linear tween, so stopping there leaves x at 2.5 and scale at 1 + 0.25 * (2 - 1) = 1.25, while
// completing jumps to 10 and 2.
struct KillByTargetCase {
    const char* name;
    bool complete;
    float x;
    float scale;
    int completions;
};

class KillByTarget : public TweenTargetTest, public testing::WithParamInterface<KillByTargetCase> {};

TEST_P(KillByTarget, StopsEveryTweenOfThatObjectAndNoOther) {
    const KillByTargetCase& c = GetParam();
    int completions = 0;
    TransformTweens::Move(crate.transform(), {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    TransformTweens::Scale(crate.transform(), 2, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Tween other = TransformTweens::Move(barrel.transform(), {10, 0, 0}, 1);
    Frames(1);
    EXPECT_EQ(Tweens::Kill(crate, c.complete), 2);
    // Killed tweens leave the count at once, without waiting for a frame.
    EXPECT_EQ(Tweens::Kill(crate, c.complete), 0);
    // Brings the total to a full second: the barrel must arrive, and the crate must not move any
    // further.
    Frames(3);
    EXPECT_FLOAT_EQ(crate.transform().localPosition.x, c.x);
    EXPECT_FLOAT_EQ(crate.transform().localScale.y, c.scale);
    EXPECT_EQ(completions, c.completions);
    EXPECT_EQ(barrel.transform().localPosition.x, 10);
}

INSTANTIATE_TEST_SUITE_P(Modes, KillByTarget,
                         testing::Values(KillByTargetCase{"WithoutComplete", false, 2.5f, 1.25f, 0},
                                         KillByTargetCase{"WithComplete", true, 10, 2, 2}),
                         [](const testing::TestParamInfo<KillByTargetCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(TweenTargetTest, KillByTargetTakesTheWholeSequenceThatHoldsItsTween) {
    Sequence pulse = Tweens::NewSequence();
    pulse.Append(TransformTweens::Scale(crate.transform(), 2, 1)).Join(FloatTo(10, 1));
    Sequence linked = Tweens::NewSequence();
    linked.Append(Tweens::Float(0, 1, 1, [](float) {}));
    linked.SetTarget(barrel);
    Frames(1);
    // The scale tween is found inside its sequence, and the sequence counts as one kill although
    // it holds two tweens.
    EXPECT_EQ(TransformTweens::Kill(crate.transform()), 1);
    EXPECT_EQ(Tweens::Kill(barrel), 1);
    EXPECT_FALSE(pulse.IsActive());
    EXPECT_FALSE(linked.IsActive());
    EXPECT_FLOAT_EQ(value, 2.5f);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 2.5f);
}

TEST_F(TweenTargetTest, KillingATargetFromItsOwnTweensCallbackIsSafe) {
    Tween longer = TransformTweens::Move(crate.transform(), {10, 0, 0}, 1);
    int completions = 0;
    // Ends in the second frame. Its callback then completes the longer move, only halfway by then,
    // and must not complete the scale tween a second time.
    TransformTweens::Scale(crate.transform(), 2, 0.5f).OnComplete([&] {
        ++completions;
        Tweens::Kill(crate, true);
    });
    Frames(2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(longer.IsActive());
    EXPECT_EQ(crate.transform().localPosition.x, 10);
    EXPECT_EQ(Active(), 0u);
}

TEST_F(TweenTargetTest, ATweenWhoseObjectIsGoneStopsWithoutCallingBack) {
    Tween move = TransformTweens::Move(crate.transform(), {10, 0, 0}, 1);
    Logged(move, "move");
    int updates = 0;
    move.OnUpdate([&] { ++updates; });
    Tween paused = TransformTweens::Scale(crate.transform(), 2, 1);
    // A paused tween must also end with its object, though it is not advancing.
    paused.Pause();
    Frames(1);
    world().Destroy(&crate);
    Frames(1);  // still readable during the frame of its destroy; gone at its end
    const int updatesBefore = updates;
    Frames(4);
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(paused.IsActive());
    EXPECT_THAT(events, ElementsAre("move:start"));
    EXPECT_EQ(Active(), 0u);
    // Asks for completion through a dead handle; the call must simply return.
    move.Kill(true);
}

TEST_F(TweenTargetTest, ASequenceGoesOnWithoutATweenWhoseObjectIsGone) {
    Tween lost = TransformTweens::Move(crate.transform(), {10, 0, 0}, 1);
    Logged(lost, "lost");
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(lost).Join(FloatTo(10, 1)).OnComplete([this] { events.push_back("sequence:complete"); });
    Frames(1);
    world().Destroy(&crate);
    Frames(3);
    EXPECT_EQ(value, 10);
    EXPECT_FALSE(lost.IsActive());
    EXPECT_THAT(events, ElementsAre("lost:start", "sequence:complete"));
}

TEST_F(TweenTargetTest, AComponentTargetEndsTheTweenWithTheComponent) {
    struct Label : Component {};
    Label& label = crate.AddComponent<Label>();
    // The setter writes the fixture's float, so only SetTarget links this tween to the label.
    Tween fade = FloatTo(10, 1).SetTarget(label);
    Frames(1);
    world().Destroy(&label);
    // A tween still alive in the last of these frames would reach 7.5.
    Frames(2);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FLOAT_EQ(value, 5);  // it ran through the frame of the destroy
}

}  // namespace
}  // namespace tweentest
