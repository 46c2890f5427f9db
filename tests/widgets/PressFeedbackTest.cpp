/*
 * Checks two scale effects: a button that grows while pressed and shrinks afterwards, and an
 * object that pulses in a loop. The button tests mostly call the pointer handlers directly and
 * then record the scale frame by frame, while one goes through a real touch on the screen. Easing
 * is linear and a frame is an eighth of a second, so each expected scale follows from the number
 * of frames run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/widgets/ButtonScaleUpOnMouseOver.h"
#include "framework/widgets/ScaleAnimation.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "tests/widgets/WidgetTest.h"

using namespace platform;
using Sound = ManagerSounds::Sound;

namespace {

// A 200 x 100 button in the middle of the screen that grows to 1.2 in a quarter second, linearly.
class ButtonScaleUpTest : public widgettest::WidgetTest {
protected:
    // Growth and shrinking are eased separately, the first by m_ease and the second by
    // m_backCurve, so both are made linear. A quarter second is two frames, which gives 1.1 and
    // 1.2 on the way up and 1.1 and 1.0 on the way down.
    ButtonScaleUpTest() {
        feedback.m_ease = Ease::Linear;
        feedback.m_backCurve = [](float t) { return t; };
        feedback.m_scaleTime = 0.25f;
    }

    float Scale() const { return button.transform().localScale.x; }
    // These skip the raycast and the event system, so a test decides exactly between which frames
    // an event arrives.
    void Down() { feedback.OnPointerDown(data); }
    void Up() { feedback.OnPointerUp(data); }
    void Exit() { feedback.OnPointerExit(data); }
    // The scale after each of `frames` frames.
    std::vector<float> Scales(int frames) {
        std::vector<float> out;
        for (int i = 0; i < frames; ++i) {
            Run(frame);
            out.push_back(Scale());
        }
        return out;
    }

    widgettest::RecordingSounds& sounds = AddSounds();
    ui::Image& image = MakeImage("Button", canvas, {}, {200, 100});
    // Declared before the feedback, so the button is already on the object when the feedback is
    // added and looks for it.
    ui::Button& button = image.gameObject().AddComponent<ui::Button>();
    ButtonScaleUpOnMouseOver& feedback = image.gameObject().AddComponent<ButtonScaleUpOnMouseOver>();
    ui::PointerEventData data;
};

void ExpectScales(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5) << "frame " << i;
}

TEST_F(ButtonScaleUpTest, TakesTheButtonOnItsObject) { EXPECT_EQ(feedback.m_button.Get(), &button); }

// The release comes at 1.1, but the growth still runs to 1.2 before the way back starts. The tap
// sounds at once, not when the shrinking ends, and the extra frame at 1.0 shows that nothing
// follows.
TEST_F(ButtonScaleUpTest, AReleaseDuringTheGrowthShrinksOnlyAfterItAndTapsAtOnce) {
    Down();
    ExpectScales(Scales(1), {1.1f});
    Up();
    EXPECT_EQ(sounds.played, (std::vector<Sound>{Sound::TAP}));
    ExpectScales(Scales(4), {1.2f, 1.1f, 1.0f, 1.0f});
    EXPECT_EQ(sounds.played.size(), 1u);
}

// Leaving is not a tap: the button shrinks as after a release, but no sound is played.
TEST_F(ButtonScaleUpTest, LeavingTheGrownButtonShrinksItWithoutASound) {
    Down();
    Run(0.5);
    EXPECT_NEAR(Scale(), 1.2f, 1e-5);
    Exit();
    ExpectScales(Scales(2), {1.1f, 1.0f});
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(ButtonScaleUpTest, ANonInteractableButtonHasNoFeedbackUntilItIsInteractableAgain) {
    Down();
    Run(0.25);
    button.SetInteractable(false);
    // One frame is enough to notice the change, and the scale is set straight to 1; a normal
    // shrink would be at 1.1 here.
    Run(frame);
    EXPECT_EQ(Scale(), 1);
    Down();
    Up();
    Run(0.5);
    EXPECT_EQ(Scale(), 1);
    EXPECT_TRUE(sounds.played.empty());

    button.SetInteractable(true);
    Run(frame);
    Down();
    ExpectScales(Scales(1), {1.1f});
}

// The button is disabled in the middle of its growth, at 1.1. The scale is reset at once, and the
// half second after enabling shows that the interrupted growth doesn't carry on.
TEST_F(ButtonScaleUpTest, DisablingAndEnablingPutTheButtonBackAtRest) {
    Down();
    Run(frame);
    image.gameObject().SetActive(false);
    EXPECT_EQ(Scale(), 1);
    image.gameObject().SetActive(true);
    Run(0.5);
    EXPECT_EQ(Scale(), 1);
}

TEST_F(ButtonScaleUpTest, APressAndReleaseOnTheScreenGrowsAndTaps) {
    // The middle of the 1080 x 1920 screen, where the button lies; the touch has to reach the
    // feedback through the canvas's raycaster.
    Press({540, 960});
    Run(0.25);
    EXPECT_NEAR(Scale(), 1.2f, 1e-5);
    Release();
    EXPECT_EQ(sounds.played, (std::vector<Sound>{Sound::TAP}));
    Run(0.5);
    EXPECT_EQ(Scale(), 1);
}

// An object of scale 2 pulsing to 3 in half a second after a quarter second's delay.
class ScaleAnimationTest : public widgettest::WidgetTest {
protected:
    // The object is inactive at this point, so these values are in place before the animation can
    // start.
    ScaleAnimationTest() {
        animation.m_time = 0.5f;
        animation.m_delay = 0.25f;
        animation.m_ease = Ease::Linear;
        animation.m_finalScale = {3, 3, 3};
        animation.m_enableLooping = true;
        animation.m_loopType = LoopType::Yoyo;
    }
    float Scale() const { return pulse.transform().localScale.x; }

    // Closed until the test opens it, so that the animation is created with the set scale.
    static GameObject& Closed(GameObject& object) {
        object.SetActive(false);
        object.transform().localScale = {2, 2, 2};
        return object;
    }

    GameObject& pulse = Closed(headless.Create("Pulse"));
    ScaleAnimation& animation = pulse.AddComponent<ScaleAnimation>();
};

TEST_F(ScaleAnimationTest, StartsOnTheFirstFrameAfterItsDelayAndLoops) {
    pulse.SetActive(true);
    Run(0.25);
    EXPECT_EQ(Scale(), 2);
    Run(0.25);
    EXPECT_NEAR(Scale(), 2.5f, 1e-5);
    Run(0.25);
    EXPECT_NEAR(Scale(), 3, 1e-5);
    Run(0.5);
    EXPECT_NEAR(Scale(), 2, 1e-5);
    Run(0.25);
    EXPECT_NEAR(Scale(), 2.5f, 1e-5);
}

TEST_F(ScaleAnimationTest, OnEnableEveryEnableRestartsTheOneTweenFromTheStartScale) {
    animation.m_onEnable = true;
    animation.m_delay = 0;
    pulse.SetActive(true);
    Run(0.375);
    EXPECT_GT(Scale(), 2);
    // Disabled partway through the pulse. The restart must use the scale the object had at first,
    // not the one it was stopped at, or the pulse would creep upwards with each enable.
    pulse.SetActive(false);
    pulse.SetActive(true);
    EXPECT_EQ(Scale(), 2);
    // More than one active tween would mean that the old one survived and both write the same
    // scale.
    EXPECT_EQ(world().GetService<TweenManager>().ActiveCount(), 1u);
    Run(0.25);
    EXPECT_NEAR(Scale(), 2.5f, 1e-5);
}

}  // namespace
