#include <gtest/gtest.h>

#include "tests/ui/UiFixture.h"

using namespace platform;
using namespace platform::ui;

namespace {

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

class RectTransformTest : public UiTest {};

// The same layout on two screens: the canvas follows the width (match 0), so the
// half-size screen halves everything, and the taller screen gains canvas height.
struct ScreenCase {
    const char* name;
    Vector2 screen;
    float scale;
    Rect corner;  // a 200 x 100 element 20 / 30 in from the top right corner
    Rect footer;  // a bar stretched along the bottom, 20 in from each side, 10 up, 80 high
};

TEST_F(RectTransformTest, AnchorsAndPivotUnderTheCanvasScale) {
    const ScreenCase cases[] = {
        {"half size", {540, 960}, 0.5f, {430, 15, 100, 50}, {10, 915, 520, 40}},
        {"taller", {1080, 2400}, 1.0f, {860, 30, 200, 100}, {20, 2310, 1040, 80}},
    };
    Canvas& canvas = MakeCanvas();
    RectTransform& corner = MakeRect("corner", canvas, {-20, -30}, {200, 100}, {1, 1}, {1, 1});
    RectTransform& footer = MakeRect("footer", canvas, {0, 10}, {-40, 80}, {0, 0}, {0.5f, 0});
    footer.SetAnchors({0, 0}, {1, 0});
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetScreen(c.screen.x, c.screen.y);
        Step();
        EXPECT_FLOAT_EQ(canvas.GetScaleFactor(), c.scale);
        ExpectRect(corner.GetScreenRect(), c.corner);
        ExpectRect(footer.GetScreenRect(), c.footer);
        // World positions of an overlay canvas are pixels with y up: the corner's pivot is its top right.
        const Vector3 pivot = corner.transform().GetPosition();
        EXPECT_NEAR(pivot.x, c.corner.XMax(), 0.01f);
        EXPECT_NEAR(pivot.y, c.screen.y - c.corner.y, 0.01f);
    }
}

TEST_F(RectTransformTest, MatchingTheHeightScalesByTheHeight) {
    Canvas& canvas = MakeCanvas();
    canvas.matchWidthOrHeight = 1;
    SetScreen(1080, 960);
    Step();
    EXPECT_FLOAT_EQ(canvas.GetScaleFactor(), 0.5f);
    EXPECT_EQ(RectTransform::Of(canvas.gameObject()).GetSize(), (Vector2{2160, 1920}));
    canvas.matchWidthOrHeight = 0.5f;  // halfway in log space: sqrt(1 * 0.5)
    EXPECT_NEAR(canvas.GetScaleFactor(), std::sqrt(0.5f), 1e-5f);
}

TEST_F(RectTransformTest, StretchedChildrenFollowTheirParentsSize) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect("panel", canvas, {0, 0}, {400, 300});
    RectTransform& fill = MakeRect("fill", panel);
    fill.Stretch();
    fill.SetSizeDelta({-20, -20});
    RectTransform& pin = MakeRect("pin", panel, {5, -5}, {10, 10}, {0, 1}, {0, 1});
    panel.SetSizeDelta({600, 500});
    EXPECT_EQ(fill.GetSize(), (Vector2{580, 480}));
    // The pin keeps its anchored place at the top left corner as the panel grows.
    EXPECT_EQ(pin.transform().localPosition.XY(), (Vector2{-295, 245}));
    panel.SetPivot({0, 0});
    EXPECT_EQ(pin.transform().localPosition.XY(), (Vector2{5, 495}));
}

TEST_F(RectTransformTest, DirectTransformChangesBecomeTheAnchoredPosition) {
    Canvas& canvas = MakeCanvas();
    Step();
    RectTransform& icon = MakeRect("icon", canvas, {0, 0}, {50, 50}, {0, 0});
    // A tween of the world position (screen pixels with y up at scale 1).
    icon.transform().SetPosition({100, 200, 0});
    EXPECT_EQ(icon.GetAnchoredPosition(), (Vector2{100, 200}));
    // Reparented keeping its world place, it is anchored anew in the new parent.
    RectTransform& box = MakeRect("box", canvas, {0, 0}, {200, 200}, {0, 0}, {0, 0});
    icon.transform().SetParent(&box.transform());
    EXPECT_EQ(icon.GetAnchoredPosition(), (Vector2{100, 200}));
    box.SetAnchoredPosition({50, 50});
    EXPECT_EQ(icon.transform().GetPosition().XY(), (Vector2{150, 250}));
}

TEST_F(RectTransformTest, ScreenPointsMapToLocalPointsAndBack) {
    Canvas& canvas = MakeCanvas();
    SetScreen(540, 960);
    Step();
    RectTransform& box = MakeRect("box", canvas, {0, 0}, {200, 100});
    box.transform().localRotation = 90;
    // Rotated a quarter turn about the screen centre (270, 480): it stands 50 wide and 100 high in pixels.
    EXPECT_TRUE(box.ContainsScreenPoint({270, 430}));
    EXPECT_FALSE(box.ContainsScreenPoint({330, 480}));
    Vector2 local;
    ASSERT_TRUE(box.ScreenPointToLocal({270, 430}, local));
    EXPECT_NEAR(local.x, 100, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
}

}  // namespace
