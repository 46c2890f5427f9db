#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/render/NullRenderer.h"
#include "platform/render/UnchangedFrameFilter.h"

using namespace platform;

namespace {

// A frame as the pipeline draws one: a clear, a box, a picture in a clip and a text.
void DrawFrame(Renderer& r, TextureId picture, float boxX = 10, const std::string& text = "500") {
    r.Clear(Color::Black());
    r.FillRect({boxX, 20, 100, 50}, Color::White());
    r.PushClip({0, 0, 300, 300});
    r.DrawTexture(picture, {5, 5, 64, 64}, Color::White());
    r.PopClip();
    r.DrawText(text, TextStyle{"DejaVuSans", 22}, {40, 400}, Color::White());
    r.Present();
}

Image OnePixel() {
    Image image;
    image.width = image.height = 1;
    image.rgba = {255, 255, 255, 255};
    return image;
}

TEST(UnchangedFrameFilterTest, AFrameLikeTheLastIsNotDrawnAgainAndAnyChangeIsDrawnInFull) {
    NullRenderer screen;
    UnchangedFrameFilter filter(screen, 1000);
    const TextureId picture = filter.CreateTexture(OnePixel());
    DrawFrame(filter, picture);
    ASSERT_EQ(screen.FramesPresented(), 1);
    EXPECT_EQ(screen.LastFrameStats().DrawCalls(), 3);
    EXPECT_EQ(screen.LastFrameCalls()[2].texture, picture);

    for (int i = 0; i < 5; ++i) DrawFrame(filter, picture);
    EXPECT_EQ(screen.FramesPresented(), 1);
    EXPECT_EQ(filter.SkippedFrames(), 5);

    // Each change from the frame before: what happens before the frame, and the frame drawn.
    const struct {
        const char* what;
        std::function<void()> before;
        float boxX;
        std::string text;
    } changes[] = {
        {"a box moved", [] {}, 11, "500"},
        {"a text changed", [] {}, 11, "501"},
        {"the window was uncovered", [&] { filter.Invalidate(); }, 11, "501"},
        {"a texture was made", [&] { filter.CreateTexture(OnePixel()); }, 11, "501"},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        const int before = screen.FramesPresented();
        c.before();
        DrawFrame(filter, picture, c.boxX, c.text);
        EXPECT_EQ(screen.FramesPresented(), before + 1);
        EXPECT_EQ(screen.LastFrameStats().DrawCalls(), 3);   // the whole frame, not the difference
        EXPECT_EQ(screen.ClipDepth(), 0);
        DrawFrame(filter, picture, c.boxX, c.text);
        EXPECT_EQ(screen.FramesPresented(), before + 1) << "the same frame again is left out";
    }
}

// A stock bar that drains slowly: its fill reaches the same pixels until it has shrunk by one.
TEST(UnchangedFrameFilterTest, AFillThatMovesByLessThanAPixelLeavesTheFrameUnchanged) {
    NullRenderer screen;
    UnchangedFrameFilter filter(screen, 1000);
    const auto bar = [&](float width) {
        filter.FillRect({50.2f, 78, width, 14}, Color::White());
        filter.Present();
    };
    bar(109.9f);
    ASSERT_EQ(screen.FramesPresented(), 1);
    EXPECT_EQ(screen.LastFrameCalls()[0].screen, (Rect{50, 78, 110, 14})) << "drawn on whole pixels";
    for (float width = 109.88f; width > 109.4f; width -= 0.02f) bar(width);
    EXPECT_EQ(screen.FramesPresented(), 1) << "the same pixels while it shrinks by less than one";
    bar(109.2f);
    EXPECT_EQ(screen.FramesPresented(), 2);
    EXPECT_EQ(screen.LastFrameCalls()[0].screen, (Rect{50, 78, 109, 14}));
}

TEST(UnchangedFrameFilterTest, AStillFrameIsDrawnAgainNowAndThenAndATextureGoesOnlyAfterItsFrame) {
    NullRenderer screen;
    UnchangedFrameFilter filter(screen, 10);
    const TextureId picture = filter.CreateTexture(OnePixel());
    for (int i = 0; i < 30; ++i) DrawFrame(filter, picture);
    EXPECT_EQ(screen.FramesPresented(), 3);

    // Destroyed during a frame that still draws it: the frame shows it, then it goes.
    filter.Clear(Color::Black());
    filter.DrawTexture(picture, {5, 5, 64, 64}, Color::White());
    filter.DestroyTexture(picture);
    EXPECT_EQ(screen.LiveTextures(), 1);
    filter.Present();
    EXPECT_EQ(screen.LastFrameStats().textures, 1);
    EXPECT_EQ(screen.LiveTextures(), 0);
}

}  // namespace
