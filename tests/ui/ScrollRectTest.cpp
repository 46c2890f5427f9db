/*
 * Drives a scrolling list with simulated touches, mouse wheel and scrollbar, and reads back how
 * far its content has moved. The fixture builds the list and settles it with one frame; each test
 * then picks a movement type or inertia setting before touching it. Input helpers move the finger,
 * while extra frames are run where motion should go on after release. The content's upward offset
 * is the measure shared by the tests.
 */
#include <gtest/gtest.h>

#include "platform/events/Subscription.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "tests/ui/UiFixture.h"

using namespace platform;
using namespace platform::ui;

namespace {

using platform::ui::Image;  // not the pixel buffer

// A 400 x 400 vertical list in the middle of the screen (340..740 by 760..1160) whose
// content is 1000 high: it scrolls from 0 (top shown) to 600 (bottom shown).
class ScrollRectTest : public UiTest {
protected:
    // Anchors and pivot at the top make the content's anchored y equal to the distance scrolled. A
    // width delta of 0 on stretched anchors gives it the view's width.
    ScrollRectTest() {
        view.gameObject().AddComponent<RectMask2D>();
        scroll.content = &content;
        scroll.horizontal = false;
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 1000});
        content.SetAnchoredPosition({0, 0});
        Step();
    }
    float Scrolled() { return content.GetAnchoredPosition().y; }
    // A drag of the finger by dy screen pixels (negative is up), past the threshold first.
    void Drag(float dy, int steps = 10) {
        // Each drag starts at the screen centre. The first 20 pixels only get it past the
        // threshold and do not move the content, so dy alone counts. Fewer steps make a faster
        // finger. The finger stays down until the test calls Release.
        Vector2 at{540, 960};
        Press(at);
        at.y += dy > 0 ? 20 : -20;
        MoveTo(at);  // the drag begins here
        for (int i = 0; i < steps; ++i) {
            at.y += dy / steps;
            MoveTo(at);
        }
    }

    // The order of these members matters: each initializer uses the one before it, and the
    // constructor body needs them all.
    Canvas& canvas = MakeCanvas();
    Image& view = MakeImage("Scroll View", canvas, {}, {400, 400});
    ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
    RectTransform& content = MakeRect("Content", view);
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithTheFinger) {
    Drag(-200);
    EXPECT_NEAR(Scrolled(), 200, 0.01f);
    EXPECT_EQ(content.GetAnchoredPosition().x, 0);  // horizontal scrolling is off
    Release();
}

TEST_F(ScrollRectTest, ClampedContentStopsAtItsEnds) {
    scroll.movementType = ScrollRect::MovementType::Clamped;
    Drag(-800);
    // The end is at 1000 - 400 = 600, although the finger went 800.
    EXPECT_NEAR(Scrolled(), 600, 0.01f);
    Release();
    Drag(900);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
    Release();
    // Gives any speed left from the drag time to act; it must not carry the content past the end.
    headless.StepFrames(60);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
}

TEST_F(ScrollRectTest, ElasticContentStretchesPastTheEndAndComesBack) {
    // Without inertia only the elastic pull moves the content after release.
    scroll.inertia = false;
    Drag(100);
    const float pulled = Scrolled();
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -100);  // it follows the finger less and less
    Release();
    headless.RunFor(1.0);
    EXPECT_NEAR(Scrolled(), 0, 0.5f);
}

TEST_F(ScrollRectTest, AFlickGlidesOnAndSlowsDown) {
    scroll.movementType = ScrollRect::MovementType::Clamped;
    // Three steps of 50 pixels leave the finger moving fast when it lifts.
    Drag(-150, 3);
    Release();
    const float atRelease = Scrolled();
    EXPECT_GT(scroll.velocity.y, 0);
    headless.StepFrames(5);
    const float later = Scrolled();
    EXPECT_GT(later, atRelease);
    headless.RunFor(5.0);
    // The glide has to end at exactly zero, not at an ever smaller speed.
    EXPECT_EQ(scroll.velocity.y, 0);
    EXPECT_LE(Scrolled(), 600.01f);
}

TEST_F(ScrollRectTest, NormalizedPositionAndScrollbarFollowTheContent) {
    Image& track = MakeImage("Scrollbar", canvas, {220, 0}, {20, 400});
    auto& bar = track.gameObject().AddComponent<Scrollbar>();
    bar.direction = SlideDirection::BottomToTop;
    RectTransform& handle = MakeRect("Handle", track);
    handle.Stretch();
    bar.handleRect = &handle;
    scroll.verticalScrollbar = &bar;
    scroll.movementType = ScrollRect::MovementType::Clamped;
    Step();
    EXPECT_FLOAT_EQ(scroll.GetVerticalNormalizedPosition(), 1);  // the top is shown
    // The handle's share is the visible part of the content, 400 / 1000.
    EXPECT_FLOAT_EQ(bar.GetSize(), 0.4f);
    EXPECT_FLOAT_EQ(bar.GetValue(), 1);

    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Scrolled(), 600, 0.01f);
    // The content moves at once, but the bar is read only after a frame has passed the new
    // position on to it.
    Step();
    EXPECT_FLOAT_EQ(bar.GetValue(), 0);
    EXPECT_EQ(handle.GetAnchorMin().y, 0);
    EXPECT_FLOAT_EQ(handle.GetAnchorMax().y, 0.4f);

    // Moving the scrollbar moves the content.
    bar.SetValue(0.5f);
    // Half of the 600 that can be scrolled.
    EXPECT_NEAR(Scrolled(), 300, 0.01f);
    std::vector<Vector2> reported;
    Subscription s = scroll.onValueChanged.Subscribe([&](Vector2 v) { reported.push_back(v); });
    Drag(-100);
    Release();
    ASSERT_FALSE(reported.empty());
    // Dragging up shows lower content, and the normalized position falls from 1 at the top to 0 at
    // the bottom: 400 of 600 scrolled is about 0.33.
    EXPECT_LT(reported.back().y, 0.5f);
}

TEST_F(ScrollRectTest, ADragThatStartsOnAButtonScrollsInsteadOfClicking) {
    scroll.inertia = false;
    // The row first covers screen y 960 to 1060, so the drag's press at y 960 lands on its top
    // edge.
    RectTransform& row = MakeRect("Row", content, {0, -250}, {400, 100}, {0.5f, 1});
    row.gameObject().AddComponent<Image>();
    auto& button = row.gameObject().AddComponent<Button>();
    int clicks = 0;
    Subscription s = button.onClick.Subscribe([&] { ++clicks; });
    Step();
    Drag(-60);
    Release();
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(Scrolled(), 60, 0.01f);
    Tap({540, 960});  // the row now lies 140..240 below the top of the view
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, TheWheelScrollsWhatIsUnderTheMouse) {
    // The pointer is placed first because the wheel acts on what lies beneath it.
    world().input.PointerAt({540, 960});
    world().input.Wheel(-2);  // two notches down
    Step();
    EXPECT_NEAR(Scrolled(), 2 * scroll.scrollSensitivity, 0.01f);
}

}  // namespace
