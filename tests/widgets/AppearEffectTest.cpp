/*
 * Checks effects that move or scale a panel when it opens or closes, and the helper that guards a
 * closing panel against a second close. An effect starts either when its object is enabled or
 * through StartAnimation with an optional final action, and its tween then advances with game time
 * as the test runs frames. The fixture uses linear easing and round numbers, so the position or
 * scale at any moment can be worked out by hand. Effects are added with their fields set
 * afterwards, so one that plays on enable must be added while the panel is still inactive.
 */
#include <gtest/gtest.h>

#include "framework/widgets/PanelCloser.h"
#include "framework/registries/Static_Managers.h"
#include "framework/widgets/UIAppearEffectMoveFromOusideOfScreen.h"
#include "framework/widgets/UIAppearEffectScaleUp.h"
#include "platform/tween/Tweens.h"
#include "tests/widgets/WidgetTest.h"

using namespace platform;
using Directions = UIAppearEffectMoveFromOusideOfScreen::Directions;
using Sound = ManagerSounds::Sound;

namespace {

// A closed panel (its object inactive) to put effects on; opening it activates it.
class AppearEffectTest : public widgettest::WidgetTest {
protected:
    // Inactive from the start, so that an effect isn't enabled before AddEffect has filled in its
    // fields.
    AppearEffectTest() { panel.SetActive(false); }

    template <class Effect>
    Effect& AddEffect(float seconds, bool onEnable) {
        auto& effect = panel.AddComponent<Effect>();
        effect.m_time = seconds;
        effect.m_ease = Ease::Linear;
        effect.m_activateOnEnable = onEnable;
        return effect;
    }
    // The start position equals the anchored position the rect is created with. With the direction
    // left at its default the outside place is on the left: 10 - 1000 = -990. With reverse set the
    // slide runs from rest to outside.
    UIAppearEffectMoveFromOusideOfScreen& AddSlide(float seconds, bool onEnable, bool reverse) {
        auto& slide = AddEffect<UIAppearEffectMoveFromOusideOfScreen>(seconds, onEnable);
        slide.m_target = &rect;
        slide.m_movePixels = 1000;
        slide.m_startPosition = {10, 20};
        slide.m_reverse = reverse;
        return slide;
    }
    UIAppearEffectScaleUp& AddScale(float seconds, bool onEnable, Vector3 from, Vector3 to) {
        auto& scale = AddEffect<UIAppearEffectScaleUp>(seconds, onEnable);
        scale.m_target = &panel;
        scale.m_startScale = from;
        scale.m_finalScale = to;
        return scale;
    }
    void ExpectAt(Vector2 expected) {
        EXPECT_NEAR(rect.GetAnchoredPosition().x, expected.x, 1e-3);
        EXPECT_NEAR(rect.GetAnchoredPosition().y, expected.y, 1e-3);
    }
    float Scale() const { return panel.transform().localScale.x; }

    // Must stay above panel, which is initialised from it.
    ui::RectTransform& rect = MakeRect("Panel", canvas, {10, 20}, {400, 300});
    GameObject& panel = rect.gameObject();
};

// Only the axis of the direction changes, by 1000 pixels: Left gives 10 - 1000 = -990 and Up gives
// 20 + 1000 = 1020, while the other coordinate keeps its resting value.
TEST_F(AppearEffectTest, OutsidePositionIsTheRestingPlaceMovedAwayInTheDirection) {
    struct Case {
        Directions direction;
        Vector2 outside;
    };
    const Case cases[] = {
        {Directions::Left, {-990, 20}},
        {Directions::Right, {1010, 20}},
        {Directions::Up, {10, 1020}},
        {Directions::Down, {10, -980}},
        {static_cast<Directions>(7), {0, 0}},  // no direction: the zero vector
    };
    auto& slide = AddSlide(1, false, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        slide.m_appearFromDirection = c.direction;
        EXPECT_EQ(slide.GetPositionOutsideOfScreen(), c.outside);
    }
}

TEST_F(AppearEffectTest, OpeningSlidesInOnScaledTimeAndStandsStillWhileFrozen) {
    AddSlide(1, true, false);
    panel.SetActive(true);
    // Enabling alone puts the panel outside, before a frame has run, so it is not seen at rest
    // first.
    ExpectAt({-990, 20});
    Run(0.5);
    // Half of the 1000 pixels in half of the second: -990 + 500 = -490.
    ExpectAt({-490, 20});
    Freeze();
    Run(2);
    ExpectAt({-490, 20});
    Thaw();
    Run(0.5);
    ExpectAt({10, 20});
}

// Two slides share one rect, one for opening and one for closing. Each round after the first
// starts with the rect where the closing slide left it, at y = 220 - 1200 = -980. An effect that
// took its resting place from the rect again at each opening would drift further down every round.
TEST_F(AppearEffectTest, APanelWithBothSlidesComesBackToItsRestingPlaceEveryTime) {
    rect.SetAnchoredPosition({30, 220});
    auto& appear = AddEffect<UIAppearEffectMoveFromOusideOfScreen>(0.5f, true);
    auto& vanish = AddEffect<UIAppearEffectMoveFromOusideOfScreen>(0.5f, false);
    for (auto* slide : {&appear, &vanish}) {
        // The start position isn't assigned in this test, so the target is handed over while the
        // rect stands at its resting place.
        slide->SetTarget(rect);
        slide->m_appearFromDirection = Directions::Down;
        slide->m_movePixels = 1200;
    }
    vanish.m_reverse = true;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        panel.SetActive(true);
        ExpectAt({30, -980});
        Run(0.6);
        ExpectAt({30, 220});
        // The final action deactivates the panel, so the next round's SetActive(true) is a real
        // enable and starts the opening slide again. The closing slide isn't set to play on enable
        // and stays idle then.
        vanish.StartAnimation([this] { panel.SetActive(false); });
        Run(0.6);
        ExpectAt({30, -980});
        EXPECT_FALSE(panel.IsActiveSelf());
    }
}

TEST_F(AppearEffectTest, ACurveOverridesTheEase) {
    auto& slide = AddSlide(1, true, false);
    slide.m_curveOverride = true;
    slide.m_curve = [](float t) { return t * t; };
    panel.SetActive(true);
    Run(0.5);
    // Halfway through, the curve gives 0.5 * 0.5 = 0.25, so 250 of the 1000 pixels are covered;
    // the linear ease still set on the effect would give 500.
    ExpectAt({-990 + 250, 20});
}

TEST_F(AppearEffectTest, TheFinalActionRunsOnceWhenTheTweenCompletes) {
    // The panel may be opened before the slide is added here, because the slide doesn't play on
    // enable.
    panel.SetActive(true);
    auto& slide = AddSlide(1, false, true);
    int done = 0;
    slide.StartAnimation([&] { ++done; });
    ExpectAt({10, 20});
    Freeze();
    Run(3);
    EXPECT_EQ(done, 0);
    Thaw();
    // Seven eighths of the second are not enough; the action waits for the last eighth, which
    // completes the tween.
    Run(0.875);
    EXPECT_EQ(done, 0);
    Run(0.125);
    EXPECT_EQ(done, 1);
    ExpectAt({-990, 20});
    // Further frames after the end must not call the action again.
    Run(1);
    EXPECT_EQ(done, 1);
}

TEST_F(AppearEffectTest, WithoutAFinalActionTheEffectSimplyEnds) {
    panel.SetActive(true);
    auto& slide = AddSlide(0.5f, false, true);
    slide.StartAnimation(nullptr);
    Run(1);
    ExpectAt({-990, 20});
}

// Starting again halfway drops the first tween together with its final action. The scale goes back
// to its start value at once, and the two seconds that follow are long enough for both tweens to
// have ended, so a surviving first action would be counted.
TEST_F(AppearEffectTest, AStartedEffectReplacesTheRunningTween) {
    panel.SetActive(true);
    auto& scale = AddScale(1, false, {0, 0, 0}, {1, 1, 1});
    int first = 0, second = 0;
    scale.StartAnimation([&] { ++first; });
    Run(0.5);
    scale.StartAnimation([&] { ++second; });
    EXPECT_EQ(Scale(), 0);
    Run(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Scale(), 1);
}

TEST_F(AppearEffectTest, ScaleUpPlaysOpenWhenItAnimatesAndCloseWhenDisabled) {
    auto& sounds = AddSounds();
    AddScale(0.5f, true, {0.5f, 0.5f, 0.5f}, {1, 1, 1});
    // Doesn't play on enable, so opening the panel gives one OPEN and not two.
    auto& disappear = AddScale(0.5f, false, {1, 1, 1}, {0, 0, 0});
    panel.SetActive(true);
    EXPECT_EQ(Scale(), 0.5f);
    Run(0.25);
    EXPECT_NEAR(Scale(), 0.75f, 1e-5);
    Run(0.25);
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(sounds.played, (std::vector<Sound>{Sound::OPEN}));

    int hidden = 0;
    disappear.StartAnimation([&] {
        ++hidden;
        // Deactivating the object disables both scale effects on it, and each of them then plays
        // its closing sound.
        panel.SetActive(false);
    });
    Run(0.5);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(panel.IsActiveSelf());
    // The disappearing use opens with OPEN too; both effects close with CLOSE.
    EXPECT_EQ(sounds.played, (std::vector<Sound>{Sound::OPEN, Sound::OPEN, Sound::CLOSE, Sound::CLOSE}));
}

// AddSounds isn't called, so the registry returns null and both opening and closing have to manage
// without a manager.
TEST_F(AppearEffectTest, ScaleUpIsSilentWithoutASoundManager) {
    AddScale(0.5f, true, {0, 0, 0}, {1, 1, 1});
    panel.SetActive(true);
    Run(0.5);
    EXPECT_EQ(Scale(), 1);
    panel.SetActive(false);
    EXPECT_EQ(Static_Managers::ManagerSounds(), nullptr);
}

// A panel that opens with a scale-up and closes through a scale-down.
class PanelCloseTest : public AppearEffectTest {
protected:
    // Runs the opening to its end, so that each test begins with an open panel at scale 1 and no
    // tween under way.
    PanelCloseTest() {
        AddScale(0.5f, true, {0, 0, 0}, {1, 1, 1});
        panel.SetActive(true);
        Run(0.5);
    }
    // The action given here is the only place where the panel is deactivated, so `closed` counts
    // closes that were carried through.
    void PanelClose() {
        closer.Close(disappear, [this] {
            ++closed;
            panel.SetActive(false);
        });
    }

    // Added before the constructor body opens the panel. It takes one second, so the scale during
    // a close is 1 minus the seconds elapsed.
    UIAppearEffectScaleUp& disappear = AddScale(1, false, {1, 1, 1}, {0, 0, 0});
    PanelCloser closer;
    int closed = 0;
};

// The second call comes at scale 0.5. Had it restarted the effect, the scale would be back at 1
// and the close would end half a second later. After the action has run the closer is free again,
// which the reopened panel proves with a second count.
TEST_F(PanelCloseTest, ACloseWhileClosingIsIgnored) {
    PanelClose();
    EXPECT_TRUE(closer.IsClosing());
    Run(0.5);
    PanelClose();
    EXPECT_NEAR(Scale(), 0.5f, 1e-5);  // not started again
    Run(0.5);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(closer.IsClosing());
    EXPECT_FALSE(panel.IsActiveSelf());

    panel.SetActive(true);
    Run(0.5);
    PanelClose();
    Run(1);
    EXPECT_EQ(closed, 2);
}

// A kill without completion never runs the final action, so the closer can't rely on that action
// to learn that the close is over. If it did, it would stay closing forever and the panel could
// not be closed again.
TEST_F(PanelCloseTest, ACloseCutShortLetsThePanelCloseAgain) {
    PanelClose();
    Run(0.5);
    Tweens::Kill(panel);  // the disappearing tween, killed without completing
    EXPECT_FALSE(closer.IsClosing());
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(panel.IsActiveSelf());

    PanelClose();
    EXPECT_TRUE(closer.IsClosing());
    Run(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(panel.IsActiveSelf());
}

TEST_F(PanelCloseTest, ACloseCompletedEarlyClosesAtOnce) {
    PanelClose();
    // Passing true completes the tween first, so the final action runs inside this call and no
    // frame is needed.
    Tweens::Kill(panel, true);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(closer.IsClosing());
    EXPECT_FALSE(panel.IsActiveSelf());
}

// A frozen close is still under way, however long it lasts, and needs its full second after the
// thaw.
TEST_F(PanelCloseTest, ACloseStandsStillWhileTheGameIsFrozen) {
    Freeze();
    PanelClose();
    Run(5);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(closer.IsClosing());
    Thaw();
    Run(1);
    EXPECT_EQ(closed, 1);
}

}  // namespace
