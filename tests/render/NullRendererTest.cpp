/*
 * Pins down the renderer that draws nothing but keeps the books: texture ids and sizes, the
 * current target, clip stacks, draw counts and a record of calls. Tests drive it as a real
 * renderer would be driven and then read that state back. Present ends a frame by moving its
 * counts and calls to the last-frame results and returning to the screen. Misuse such as a
 * destroyed texture or an unmatched PopClip must throw, so that faults in drawing code surface
 * without a window.
 */
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/NullRenderer.h"

using namespace platform;

namespace {

Image Pixels(int w, int h) { return {w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4, 255)}; }

TEST(NullRendererTest, TexturesAndTargetsHaveIdsAndSizes) {
    NullRenderer r;
    EXPECT_EQ(r.ScreenSize(), Vector2(540, 960));
    TextureId a = r.CreateTexture(Pixels(3, 4));
    TextureId t = r.CreateRenderTarget(256, 256);
    EXPECT_NE(a, NoTexture);
    EXPECT_NE(a, t);
    EXPECT_EQ(r.TextureSize(a), Vector2(3, 4));
    EXPECT_EQ(r.TextureSize(t), Vector2(256, 256));
    EXPECT_FALSE(r.IsRenderTarget(a));
    EXPECT_TRUE(r.IsRenderTarget(t));
    EXPECT_EQ(r.LiveTextures(), 2);
    r.DestroyTexture(a);
    // Destroying NoTexture is accepted and changes no count, unlike destroying a dead id, which
    // throws.
    r.DestroyTexture(NoTexture);
    EXPECT_EQ(r.LiveTextures(), 1);
    EXPECT_NE(r.CreateTexture(Pixels(1, 1)), a);   // ids are not reused
    r.SetScreenSize({1080, 1920});
    EXPECT_EQ(r.ScreenSize(), Vector2(1080, 1920));
    // Presenting shows the screen even when a target was left set.
    r.SetRenderTarget(t);
    r.Present();
    EXPECT_EQ(r.RenderTarget(), NoTexture);
}

TEST(NullRendererTest, MisuseOfTexturesFails) {
    NullRenderer r;
    TextureId a = r.CreateTexture(Pixels(2, 2));
    TextureId t = r.CreateRenderTarget(8, 8);
    r.DestroyTexture(a);
    EXPECT_THROW(r.DrawTexture(a, {0, 0, 1, 1}, Color::White()), std::runtime_error);
    EXPECT_THROW(r.DrawTextureRegion(a, {0, 0, 1, 1}, {0, 0, 1, 1}, Color::White()), std::runtime_error);
    EXPECT_THROW(r.TextureSize(a), std::runtime_error);
    EXPECT_THROW(r.DestroyTexture(a), std::runtime_error);
    // A live texture is not enough: it was not created as a render target.
    EXPECT_THROW(r.SetRenderTarget(r.CreateTexture(Pixels(1, 1))), std::runtime_error);
    EXPECT_THROW(r.CreateTexture(Image{}), std::runtime_error);
    EXPECT_THROW(r.CreateRenderTarget(0, 4), std::runtime_error);
    r.SetRenderTarget(t);
    // The target is alive, but it is being drawn into, and a texture cannot be its own source.
    EXPECT_THROW(r.DrawTexture(t, {0, 0, 1, 1}, Color::White()), std::runtime_error);
    // No texture is nothing to draw, not a fault.
    r.DrawTexture(NoTexture, {0, 0, 1, 1}, Color::White());
    r.DrawTextureRegion(NoTexture, {0, 0, 1, 1}, {0, 0, 1, 1}, Color::White());
    EXPECT_EQ(r.Stats().DrawCalls(), 0);
    // Destroying the target in use draws to the screen again.
    r.DestroyTexture(t);
    EXPECT_EQ(r.RenderTarget(), NoTexture);
}

TEST(NullRendererTest, DrawsAreCountedAndRecordedPerFrame) {
    NullRenderer r;
    TextureId a = r.CreateTexture(Pixels(2, 2));
    TextureId t = r.CreateRenderTarget(64, 32);
    r.SetRenderTarget(t);
    r.Clear(Color::Clear());
    r.DrawTexture(a, {1, 2, 3, 4}, Color::Red(), 90);
    r.SetRenderTarget(NoTexture);
    r.Clear(Color::Black());
    r.FillRect({0, 0, 10, 10}, Color::Green());
    r.DrawTextureRegion(t, {0, 0, 32, 32}, {5, 5, 20, 20}, Color::White());
    r.DrawText("hi", {"DejaVuSans", 20}, {7, 8}, Color::White());
    // Clears are not draws: the four are one texture, one rectangle, one region and one text.
    EXPECT_EQ(r.Stats().DrawCalls(), 4);
    r.Present();

    // Present has started a new, empty frame; the finished one is read through the LastFrame
    // functions.
    EXPECT_TRUE(r.Calls().empty());
    const auto& s = r.LastFrameStats();
    EXPECT_EQ(s.clears, 2);
    EXPECT_EQ(s.fillRects, 1);
    EXPECT_EQ(s.textures, 2);
    EXPECT_EQ(s.texts, 1);
    // One switch to the texture and one back to the screen.
    EXPECT_EQ(s.targetSwitches, 2);
    const auto& calls = r.LastFrameCalls();
    // The record does hold the clears: two of them and four draws, in the order they were made.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].target, t);
    EXPECT_EQ(calls[0].screen, Rect(0, 0, 64, 32));
    EXPECT_EQ(calls[1].texture, a);
    EXPECT_FLOAT_EQ(calls[1].rotation, 90);
    EXPECT_EQ(calls[2].target, NoTexture);
    // A clear is recorded with the full area of its target, here the screen and above the 64 by 32
    // texture.
    EXPECT_EQ(calls[2].screen, Rect(0, 0, 540, 960));
    EXPECT_EQ(calls[5].text, "hi");
    // Text is recorded at its position with its measured size: two letters at half of 20 make 20
    // wide, and one line is 1.2 * 20 = 24 high.
    EXPECT_EQ(calls[5].screen, Rect(7, 8, 20, 24));
    EXPECT_EQ(r.FramesPresented(), 1);
    EXPECT_TRUE(r.ReadPixels().rgba.empty());

    // Without recording only the counts are kept.
    r.SetRecording(false);
    r.FillRect({0, 0, 1, 1}, Color::Red());
    r.Present();
    EXPECT_TRUE(r.LastFrameCalls().empty());
    EXPECT_EQ(r.LastFrameStats().fillRects, 1);
}

// Width is half the font size per code point of the longest line, height 1.2 times the size per
// line. "ab\nabcdef\n" at 10 gives 6 * 5 = 30 by 3 * 12 = 36, since the final line break opens an
// empty third line; empty text still has one line's height.
TEST(NullRendererTest, TextIsMeasuredByCodePointsAndLines) {
    NullRenderer r;
    struct Case {
        const char* text;
        float size;
        Vector2 expected;
    } cases[] = {
        {"", 10, {0, 12}},
        {"abcd", 10, {20, 12}},
        {"\xC3\xA9t\xC3\xA9", 20, {30, 24}},   // two-byte letters count once
        {"ab\nabcdef\n", 10, {30, 36}},
        {"\xF0\x9F\x8D\xBA", 16, {8, 19.2f}},
    };
    for (const auto& c : cases) {
        Vector2 m = r.MeasureText(c.text, {"DejaVuSans-Bold", c.size});
        EXPECT_FLOAT_EQ(m.x, c.expected.x) << c.text;
        EXPECT_FLOAT_EQ(m.y, c.expected.y) << c.text;
    }
}

TEST(NullRendererTest, ClipsNestInsideEachOtherAndBelongToTheirTarget) {
    NullRenderer r;
    EXPECT_EQ(r.CurrentClip(), Rect(0, 0, 540, 960));
    r.PushClip({10, 10, 100, 100});
    r.PushClip({50, 80, 100, 100});
    // The overlap of both: x from 50 to 110 and y from 80 to 110.
    EXPECT_EQ(r.CurrentClip(), Rect(50, 80, 60, 30));
    r.PushClip({500, 500, 10, 10});
    // A clip outside its parent becomes empty instead of failing, and it still needs its own
    // PopClip.
    EXPECT_EQ(r.CurrentClip().width, 0);
    EXPECT_EQ(r.ClipDepth(), 3);

    TextureId t = r.CreateRenderTarget(32, 32);
    r.SetRenderTarget(t);
    EXPECT_EQ(r.ClipDepth(), 0);
    EXPECT_EQ(r.CurrentClip(), Rect(0, 0, 32, 32));
    // The screen's three clips are still waiting, but they cannot be popped while another target
    // is set.
    EXPECT_THROW(r.PopClip(), std::runtime_error);
    r.SetRenderTarget(NoTexture);
    r.PopClip();
    r.PopClip();
    EXPECT_EQ(r.CurrentClip(), Rect(10, 10, 100, 100));
    r.PopClip();
    // The full target area is what remains without clips; it is not an entry that can be popped.
    EXPECT_THROW(r.PopClip(), std::runtime_error);
}

} // namespace
