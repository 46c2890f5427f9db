/*
 * Asks the event system what lies under a screen point and compares the names, front to back, with
 * what the test put there. Each test builds its canvases and images and runs a frame before the
 * first query, then may change something and ask again. Screen points count pixels from the top
 * left with y down, while positions inside a canvas have y up. Stacking, tags, switches that
 * exclude a graphic, clipping, sprite alpha, pointer state and a camera view are covered in turn.
 */
#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectMask2D.h"
#include "tests/ui/UiFixture.h"

using namespace platform;
using namespace platform::ui;

namespace {

using platform::ui::Image;  // not the pixel buffer

class RaycastTest : public UiTest {
protected:
    // Keeps the order in which the event system returns the hits, so comparing the names also
    // checks the stacking.
    std::vector<std::string> NamesAt(Vector2 screenPoint) {
        std::vector<std::string> names;
        for (const RaycastResult& r : world().GetService<EventSystem>().RaycastAll(screenPoint))
            names.push_back(r.gameObject->name);
        return names;
    }
    const Vector2 centre{540, 960};
};

TEST_F(RaycastTest, TopmostFirstBySiblingOrderAndCanvasOrder) {
    Canvas& hud = MakeCanvas("Hud", 0);
    Canvas& popup = MakeCanvas("Popup", 5);
    Canvas& late = MakeCanvas("Late", 0);  // same order as the HUD, drawn after it
    MakeImage("back", hud);
    MakeImage("front", hud);
    Image& frame = MakeImage("frame", popup);
    MakeImage("icon", frame, {}, {50, 50});
    MakeImage("late", late);
    Step();
    // A child lies in front of its parent, a later sibling in front of an earlier one, and the
    // canvas with order 5 in front of both with order 0.
    EXPECT_EQ(NamesAt(centre), (std::vector<std::string>{"icon", "frame", "late", "front", "back"}));
    // Moving a child to the front of its siblings moves it in the answer too.
    hud.transform().Find("back")->SetAsLastSibling();
    // No frame runs between the move and this query, so the sibling order has to be read at the
    // time of asking.
    EXPECT_EQ(NamesAt(centre), (std::vector<std::string>{"icon", "frame", "late", "back", "front"}));
    EXPECT_EQ(NamesAt({10, 10}), std::vector<std::string>{});
}

TEST_F(RaycastTest, HitsCarryTheirObjectsTags) {
    Canvas& canvas = MakeCanvas();
    // The untagged image fills the screen, so the negative check below meets a real hit without
    // the tag, not an empty list.
    MakeImage("world view", canvas, {}, {1080, 1920});
    Image& bar = MakeImage("bar", canvas, {0, 900}, {1080, 120});
    bar.gameObject().tag = "UI";
    Step();
    // Looks at the whole stack of hits, so a tagged object counts even when something else covers
    // it.
    auto hasTag = [&](Vector2 p) {
        for (const RaycastResult& r : world().GetService<EventSystem>().RaycastAll(p))
            if (r.gameObject->CompareTag("UI")) return true;
        return false;
    };
    // The bar's centre is 900 above the screen's centre, at y 960 - 900 = 60, and it covers y 0 to
    // 120.
    EXPECT_TRUE(hasTag({540, 60}));  // the bar lies along the top of the screen
    EXPECT_FALSE(hasTag(centre));
}

TEST_F(RaycastTest, LeavesOutWhatCannotBeHit) {
    // The images lie on top of one another at the centre, each with a different setting, so one
    // query tells which settings take a graphic out of the answer.
    Canvas& canvas = MakeCanvas();
    Image& plain = MakeImage("plain", canvas);
    Image& ghost = MakeImage("ghost", canvas);
    ghost.raycastTarget = false;
    Image& hidden = MakeImage("hidden", canvas);
    hidden.gameObject().SetActive(false);
    Image& off = MakeImage("off", canvas);
    off.SetEnabled(false);
    Image& grouped = MakeImage("grouped", canvas);
    auto& group = grouped.gameObject().AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    Image& invisible = MakeImage("invisible", canvas);
    invisible.color.a = 0;  // transparent graphics still block
    Step();
    EXPECT_EQ(NamesAt(centre), (std::vector<std::string>{"invisible", "plain"}));
    // Switching the group back takes effect in the next query without another frame.
    group.blocksRaycasts = true;
    EXPECT_EQ(NamesAt(centre), (std::vector<std::string>{"invisible", "grouped", "plain"}));
    (void)plain;
}

TEST_F(RaycastTest, MasksClipWhatLiesOutsideThem) {
    Canvas& canvas = MakeCanvas();
    Image& viewport = MakeImage("viewport", canvas, {}, {200, 200});
    viewport.gameObject().AddComponent<RectMask2D>();
    // The viewport covers y 860 to 1060 and the row y 810 to 910. The point at 900 is inside both;
    // the one at 830 is on the row but outside the mask, so the row is dropped.
    MakeImage("row", viewport, {0, 100}, {200, 100});  // half of it sticks out above
    Step();
    EXPECT_EQ(NamesAt({540, 900}), (std::vector<std::string>{"row", "viewport"}));
    EXPECT_EQ(NamesAt({540, 830}), std::vector<std::string>{});
}

TEST_F(RaycastTest, SpriteAlphaCanLetTouchesThrough) {
    Canvas& canvas = MakeCanvas();
    platform::Image pixels;
    pixels.width = 2;
    pixels.height = 1;
    pixels.rgba = {255, 255, 255, 255, 255, 255, 255, 0};  // opaque left half, clear right half
    Image& piece = MakeImage("piece", canvas, {}, {200, 100});
    piece.sprite = std::make_shared<const Sprite>("piece", pixels);
    // The piece spans x 440 to 640, so each of its two pixels covers 100. Point 500 falls on the
    // opaque one and 580 on the clear one, whose alpha 0 is below the threshold of 0.5.
    piece.alphaHitTestMinimumThreshold = 0.5f;
    Step();
    EXPECT_EQ(NamesAt({500, 960}), std::vector<std::string>{"piece"});
    EXPECT_EQ(NamesAt({580, 960}), std::vector<std::string>{});
}

TEST_F(RaycastTest, TellsWhetherTheTouchIsOverTheInterface) {
    Canvas& canvas = MakeCanvas();
    MakeImage("panel", canvas);
    Step();
    EventSystem& events = world().GetService<EventSystem>();
    Press(centre);
    EXPECT_TRUE(events.IsPointerOverGameObject());
    MoveTo({10, 10});
    EXPECT_FALSE(events.IsPointerOverGameObject());
    Release();
    world().input.PointerAt(centre);  // the mouse, no button held
    Step();
    EXPECT_TRUE(events.IsPointerOverGameObject());
    // Pointer 3 has never been fed in, so it is over nothing although the mouse is over the panel.
    EXPECT_FALSE(events.IsPointerOverGameObject(3));
}

TEST_F(RaycastTest, WorldSpaceCanvasesAreSeenThroughTheCamera) {
    // A view 20 world units high on a 1920 pixel high screen: 96 pixels per unit.
    GameObject& eye = headless.Create("Camera");
    auto& camera = eye.AddComponent<Camera>();
    eye.transform().localPosition = {0, 0, -10};
    camera.orthographicSize = 10;
    Canvas& overlay = MakeCanvas("Overlay");
    // Even with order 100 this canvas is found behind the overlay, whose order is left at its
    // default: overlay canvases come before world space ones.
    Canvas& bars = MakeCanvas("Bars", 100);
    bars.renderMode = Canvas::RenderMode::WorldSpace;
    // The size is in world units here, 2 x 1, not in pixels.
    RectTransform::Of(bars.gameObject()).SetSizeDelta({2, 1});
    bars.transform().localPosition = {1, 1, 0};
    Image& bar = MakeImage("bar", bars, {}, {2, 1});
    MakeImage("hud", overlay, {}, {1080, 1920});
    Step();
    // The bar spans world x 0..2 and y 0.5..1.5: screen x 540..732, y 816..912.
    EXPECT_EQ(NamesAt({600, 850}), (std::vector<std::string>{"hud", "bar"}));
    EXPECT_EQ(NamesAt({500, 850}), std::vector<std::string>{"hud"});
    const Rect onScreen = bar.rectTransform().GetScreenRect();
    EXPECT_NEAR(onScreen.x, 540, 0.01f);
    EXPECT_NEAR(onScreen.y, 816, 0.01f);
    // 2 units at 96 pixels each.
    EXPECT_NEAR(onScreen.width, 192, 0.01f);
}

}  // namespace
