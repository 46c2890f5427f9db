/*
 * Draws small UI trees through a recording renderer and checks which calls come out, in what order
 * and with what values. Each test builds canvases and images, steps a frame and reads the calls of
 * that last frame. Plain fills carry distinct red values, so a list of reds shows both the order
 * and what was skipped. Fading changes only alpha, which keeps those tags intact.
 */
#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "tests/ui/UiFixture.h"

using namespace platform;
using namespace platform::ui;

namespace {

using platform::ui::Image;  // not the pixel buffer

class CanvasDrawTest : public UiTest {
protected:
    Image& Fill(const std::string& name, Component& parent, Color c, Vector2 at = {}, Vector2 size = {100, 100}) {
        Image& image = MakeImage(name, parent, at, size);
        image.color = c;
        return image;
    }
    // The red channel of every plain fill drawn in the last frame, as tags.
    std::vector<float> Reds() {
        std::vector<float> out;
        // The clear and texture draws are left out, so tests on sprites or rotation read the calls
        // directly.
        for (const auto& c : renderer.LastFrameCalls())
            if (c.kind == NullRenderer::CallKind::FillRect) out.push_back(c.color.r);
        return out;
    }
};

TEST_F(CanvasDrawTest, DrawsCanvasesByOrderAndTreesDepthFirst) {
    // Created first but with the higher order, so its popup is drawn last. Within the other canvas
    // the icon comes before the label because a panel's children are drawn before its next
    // sibling.
    Canvas& top = MakeCanvas("Top", 5);
    Canvas& hud = MakeCanvas("Hud", 0);
    Fill("popup", top, {0.9f, 0, 0});
    Image& panel = Fill("panel", hud, {0.1f, 0, 0});
    Fill("icon", panel, {0.2f, 0, 0});
    Fill("label", hud, {0.3f, 0, 0});
    Step();
    EXPECT_EQ(Reds(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.9f}));

    // Switching the panel off also hides the icon inside it, and the disabled canvas takes its
    // popup along, so only the label is left.
    panel.gameObject().SetActive(false);
    top.SetEnabled(false);
    Step();
    EXPECT_EQ(Reds(), (std::vector<float>{0.3f}));
}

TEST_F(CanvasDrawTest, CanvasGroupsFadeTheirSubtrees) {
    Canvas& canvas = MakeCanvas();
    Image& panel = Fill("panel", canvas, {0.1f, 0, 0, 0.8f});
    auto& group = panel.gameObject().AddComponent<CanvasGroup>();
    group.alpha = 0.5f;
    Image& inner = Fill("inner", panel, {0.2f, 0, 0});
    auto& own = inner.gameObject().AddComponent<CanvasGroup>();
    // The panel's own 0.8 is halved to 0.4 by its group, but the inner image skips that group and
    // keeps full alpha.
    own.ignoreParentGroups = true;
    Step();
    const auto& calls = renderer.LastFrameCalls();
    ASSERT_EQ(calls.size(), 3u);  // the clear, then both fills
    EXPECT_FLOAT_EQ(calls[1].color.a, 0.4f);
    EXPECT_FLOAT_EQ(calls[2].color.a, 1.0f);
    // At zero the whole subtree is left out, even the inner image that ignores its parent groups.
    group.alpha = 0;
    Step();
    EXPECT_TRUE(Reds().empty());
}

TEST_F(CanvasDrawTest, MasksClipTheirChildrenAndSkipWhatLiesOutside) {
    Canvas& canvas = MakeCanvas();
    Image& viewport = Fill("viewport", canvas, {0.1f, 0, 0}, {}, {400, 400});
    viewport.gameObject().AddComponent<RectMask2D>();
    Fill("inside", viewport, {0.2f, 0, 0});
    // The viewport reaches 200 above its centre. This fill spans 150..250, so it is partly visible
    // and still drawn, while the next one spans 450..550 and is skipped.
    Fill("across", viewport, {0.3f, 0, 0}, {0, 200});
    Fill("outside", viewport, {0.4f, 0, 0}, {0, 500});
    // Same place as the skipped fill, but outside the masked subtree, so the clip must no longer
    // apply.
    Fill("after", canvas, {0.5f, 0, 0}, {0, 500});
    Step();
    EXPECT_EQ(Reds(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.5f}));
    EXPECT_EQ(renderer.ClipDepth(), 0);  // every clip pushed was popped
}

TEST_F(CanvasDrawTest, SpritesAndRotatedFillsDrawAsTextures) {
    Canvas& canvas = MakeCanvas();
    platform::Image pixels;
    pixels.width = 20;
    pixels.height = 10;
    // Four bytes for each of the 20 x 10 pixels.
    pixels.rgba.assign(20 * 10 * 4, 255);
    Image& icon = Fill("icon", canvas, Color::White(), {}, {100, 100});
    icon.sprite = std::make_shared<const Sprite>("icon", pixels);
    icon.preserveAspect = true;
    Image& tilted = Fill("tilted", canvas, {0.5f, 0, 0}, {0, 300});
    // Rotation alone turns a plain fill into a texture draw. The recorded rectangle stays
    // unrotated, 100 wide around x = 540, and the angle is passed separately.
    tilted.transform().localRotation = 30;
    Step();
    const auto& calls = renderer.LastFrameCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].kind, NullRenderer::CallKind::Texture);
    // Width 100 gives height 50, centred on (540, 960): 540 - 50 = 490 and 960 - 25 = 935.
    EXPECT_EQ(calls[1].screen, (Rect{490, 935, 100, 50}));  // 2:1 inside the square
    EXPECT_EQ(calls[2].kind, NullRenderer::CallKind::Texture);
    EXPECT_FLOAT_EQ(calls[2].rotation, 30);
    EXPECT_NEAR(calls[2].screen.width, 100, 1e-3f);
    EXPECT_NEAR(calls[2].screen.x + 50, 540, 1e-3f);
}

TEST_F(CanvasDrawTest, SeesGraphicsAddedAndRemovedAfterItsFirstFrame) {
    Canvas& canvas = MakeCanvas();
    RectTransform& slot = MakeRect("slot", canvas);
    // A first frame with nothing to draw, so the image added next must be picked up by a canvas
    // that has already drawn.
    Step();
    EXPECT_TRUE(Reds().empty());
    Image& added = slot.gameObject().AddComponent<Image>();
    added.color = {0.6f, 0, 0};
    Step();
    EXPECT_EQ(Reds(), std::vector<float>{0.6f});
    world().Destroy(&added);
    Step();  // still drawn in the frame of the destroy
    Step();
    EXPECT_TRUE(Reds().empty());
}

}  // namespace
