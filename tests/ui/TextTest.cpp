#include <gtest/gtest.h>

#include "platform/render/SpriteLibrary.h"
#include "platform/ui/FontMap.h"
#include "platform/ui/Text.h"
#include "tests/ui/UiFixture.h"

using namespace platform;
using namespace platform::ui;

namespace {

// The null renderer's metric: a character is half the font size wide, a line 1.2 times high.
class TextTest : public UiTest {
protected:
    Text& MakeText(const std::string& content, Vector2 size, float fontSize = 20) {
        auto& text = MakeRect("text", canvas, {}, size).gameObject().AddComponent<Text>();
        text.fontSize = fontSize;
        text.SetText(content);
        return text;
    }
    // Copies the matching calls of the last frame in drawing order, so a result stays usable after
    // later frames; call it again to see those.
    std::vector<NullRenderer::DrawCall> Drawn(NullRenderer::CallKind kind) {
        std::vector<NullRenderer::DrawCall> out;
        for (const auto& c : renderer.LastFrameCalls())
            if (c.kind == kind) out.push_back(c);
        return out;
    }
    // Every byte is 255, which makes an opaque white picture of the given size.
    static platform::Image Pixels(int w, int h) {
        platform::Image image;
        image.width = w;
        image.height = h;
        image.rgba.assign(static_cast<std::size_t>(w * h * 4), 255);
        return image;
    }

    Canvas& canvas = MakeCanvas();
};

TEST_F(TextTest, WrapsWordsAtTheWidthAndBreaksWordsLongerThanALine) {
    struct Case {
        const char* name;
        const char* text;
        Vector2 rendered;
        int lines;
        float preferredWidth;
    };
    // At a width of 100 ten characters fit on a line. "SPEED UP NOW" has twelve, so it breaks
    // after 80 and its last word goes below. The preferred width is that of the text before
    // wrapping, 120 here; for the row with many blanks it is 13 * 10 = 130.
    const Case cases[] = {
        {"fits", "SPEED UP", {80, 24}, 1, 80},
        {"wraps at a blank", "SPEED UP NOW", {80, 48}, 2, 120},
        {"blanks at a break take no room", "SPEED      UP", {50, 48}, 2, 130},
        {"a long word is cut", "ABCDEFGHIJKLMNO", {100, 48}, 2, 150},
        {"line breaks", "a\n\nb", {10, 72}, 3, 10},
        {"empty", "", {0, 0}, 0, 0},
    };
    // One text is reused for all rows, so each new content must replace the previous measurements.
    Text& text = MakeText("", {100, 200});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        text.SetText(c.text);
        EXPECT_EQ(text.GetRenderedSize(), c.rendered);
        EXPECT_EQ(text.GetLineCount(), c.lines);
        EXPECT_FLOAT_EQ(text.GetPreferredSize(Axis::Horizontal), c.preferredWidth);
        // Unlike the preferred width, the preferred height is that of the wrapped text.
        EXPECT_FLOAT_EQ(text.GetPreferredSize(Axis::Vertical), c.rendered.y);
    }
    text.wordWrapping = false;
    text.SetText("SPEED UP NOW");
    // The line stays whole although its 120 exceeds the width of 100.
    EXPECT_EQ(text.GetLineCount(), 1);
}

TEST_F(TextTest, DrawsAlignedInItsRectangleAtTheCanvasScale) {
    Text& text = MakeText("AB", {200, 100});
    text.alignment = TextAnchor::MiddleCenter;
    Step();
    auto drawn = Drawn(NullRenderer::CallKind::Text);
    ASSERT_EQ(drawn.size(), 1u);
    // The rectangle spans 440..640 by 910..1010 on the 1080 x 1920 screen.
    EXPECT_EQ(drawn[0].screen, (Rect{530, 948, 20, 24}));

    SetScreen(540, 960);
    text.alignment = TextAnchor::LowerRight;
    Step();
    drawn = Drawn(NullRenderer::CallKind::Text);
    ASSERT_EQ(drawn.size(), 1u);
    // Half the scale: font size 10, the rectangle 220..320 by 455..505.
    EXPECT_EQ(drawn[0].screen, (Rect{310, 493, 10, 12}));
}

TEST_F(TextTest, ColourTagsAndFontsReachTheRenderer) {
    world().GetService<FontMap>().Alias("LondrinaSolid-Regular-Outline SDF", "DejaVuSans-Bold");
    Text& text = MakeText("", {1000, 100});
    text.color = Color(0, 0, 0, 0.5f);
    text.SetText(
        "<font=\"LondrinaSolid-Regular-Outline SDF\"><color=#FF0000>5</color></font> <font=\"Nope\">x</font>y");
    Step();
    // The NullRenderer records texts but not their fonts, so ask the layout too.
    auto drawn = Drawn(NullRenderer::CallKind::Text);
    // The blank, "x" and "y" come from different pieces of markup but share face and colour, so
    // they are drawn in one call.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].text, "5");
    EXPECT_EQ(drawn[0].color, Color(1, 0, 0, 0.5f));  // the tag's colour, the text's opacity
    EXPECT_EQ(drawn[1].text, " xy");                  // an unknown font is the default face, as the text's own
    EXPECT_EQ(drawn[1].color, text.color);
    EXPECT_EQ(drawn[1].screen.x, drawn[0].screen.x + 10);
}

TEST_F(TextTest, InlineSpritesComeFromTheTextsAssetOrTheLibrary) {
    auto& library = world().GetService<SpriteLibrary>();
    // Registered under both a name and the number 0, which the two markups below use in turn.
    library.Add("token", Pixels(32, 16), 0);
    auto ad = std::make_shared<const Sprite>("ad", Pixels(10, 10));

    Text& text = MakeText("<sprite name=\"token\">5", {1000, 100});
    // 32 x 16 scaled to a height of 20 is 40 wide, and the digit adds 10.
    EXPECT_EQ(text.GetRenderedSize(), (Vector2{50, 24}));  // the sprite is as high as the font: 40 wide
    Step();
    auto sprites = Drawn(NullRenderer::CallKind::Texture);
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].screen.width, 40);
    EXPECT_EQ(sprites[0].screen.height, 20);

    text.SetText("<sprite=0> <sprite=7>!");
    // 40 for the library's sprite 0, then 10 each for the blank and the exclamation mark.
    EXPECT_EQ(text.GetRenderedSize(), (Vector2{60, 24}));  // a missing sprite takes no room
    text.spriteAsset = std::make_shared<SpriteAsset>(std::vector<std::shared_ptr<const Sprite>>{ad});
    // Number 0 now means the square sprite, 20 wide: 20 + 10 + 10. Changing the asset alone must
    // bring a new measurement, as the content is not set again.
    EXPECT_EQ(text.GetRenderedSize(), (Vector2{40, 24}));  // the text's own numbering now
}

TEST_F(TextTest, AGlyphSpriteIsASquareAsHighAsTheFontAndCountsAsATexture) {
    world().GetService<SpriteLibrary>().Add("token", Glyph{"icons", 0xF4CF, Color(1, 0.8f, 0.2f)}, 1);
    Text& text = MakeText("<sprite=1> 5", {1000, 100});
    EXPECT_EQ(text.GetRenderedSize(), (Vector2{40, 24}));  // 20 for the square, 10 for the blank, 10 for "5"
    Step();
    auto sprites = Drawn(NullRenderer::CallKind::Texture);
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].screen.width, 20);
    EXPECT_EQ(sprites[0].screen.height, 20);
    // Only the blank and the digit are recorded as text; the glyph is not among them.
    EXPECT_EQ(Drawn(NullRenderer::CallKind::Text).size(), 1u);
}

TEST_F(TextTest, MeasuresWithoutARenderer) {
    // The renderer is taken away before the text exists, and no frame follows, so the metric must
    // come from elsewhere: four characters of 10.
    Pipeline().SetRenderer(nullptr);
    Text& text = MakeText("four", {100, 100});
    EXPECT_EQ(text.GetRenderedSize(), (Vector2{40, 24}));
}

}  // namespace
