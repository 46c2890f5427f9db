/*
 * Draws known shapes and text through the render pipeline into a real SDL window, reads the frame
 * back and compares pixels at places worked out by hand. The fixture adds a main camera to the
 * headless world, whose step draws the frame. Further tests cover resizing, close requests, font
 * fallback and the error when there is no display.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/sdl/SdlRenderer.h"
#include "platform/render/sdl/SdlWindow.h"
#include "tests/support/ColorMatch.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/XvfbDisplay.h"
#include "tests/window/WindowWorldTest.h"

using namespace platform;

namespace {

using testsupport::Near;

// Draws whatever the test puts in it, on top of the world.
class TestLayer : public DrawLayer {
public:
    explicit TestLayer(std::function<void(Renderer&)> draw) : draw(std::move(draw)) {}
    int DrawOrder() const override { return 0; }
    void Draw(Renderer& r) override { draw(r); }
    std::function<void(Renderer&)> draw;
};

class SdlWindowTest : public testsupport::WindowWorldTest {
protected:
    void SetUp() override {
        WindowWorldTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be asked for here
        // before the world is touched.
        if (IsSkipped()) return;
        auto& o = headless.Create("Main Camera");
        o.tag = "MainCamera";
        o.transform().SetPosition({0, 0, -10});
        camera = &o.AddComponent<Camera>();
        // This is half the view's height in units: 960 pixels / 12 units = 80.
        camera->orthographicSize = 6;   // 80 pixels per unit
        camera->backgroundColor = Color::FromBytes(20, 30, 40);
    }

    RenderPipeline& pipeline() { return headless.world().GetService<RenderPipeline>(); }

    // The position is the quad's centre and y points up, so a world point lands at pixel (270 +
    // 80x, 480 - 80y): {-2, 3} is at (110, 240). Without a sprite the quad is a plain block of its
    // colour.
    SpriteRenderer& Quad(Vector3 at, Vector2 size, Color color) {
        auto& o = headless.Create("quad");
        o.transform().SetPosition(at);
        auto& s = o.AddComponent<SpriteRenderer>();
        s.size = size;
        s.color = color;
        return s;
    }

    // Steps one frame and reads it back.
    Image StepFrame() {
        headless.Step();
        return Frame();
    }

    Camera* camera = nullptr;
};

// Has to stay equal to the background colour given to the camera in SetUp.
const Color Background = Color::FromBytes(20, 30, 40);

TEST_F(SdlWindowTest, PipelineDrawsSpritesAndTextIntoTheWindow) {
    Quad({-2, 3, 0}, {1, 1}, Color::Red());     // screen 70..150, 200..280
    Quad({0, 3, 0}, {1, 1}, Color::Green());
    Quad({2, 3, 0}, {1, 1}, Color::Blue());
    Quad({0, 0, 0}, {6, 1}, Color::White().WithAlpha(0.5f));   // half over the background

    // A code-drawn sprite: yellow with a one-pixel black frame, stretched eightfold.
    Image crate{10, 10, std::vector<std::uint8_t>(400)};
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            bool edge = x == 0 || y == 0 || x == 9 || y == 9;
            // Rows of four bytes per pixel, red first: 10 x 10 x 4 gives the 400 bytes above, and
            // the pixel at (2, 1) starts at byte 48.
            std::uint8_t* p = &crate.rgba[(y * 10 + x) * 4];
            p[0] = edge ? 0 : 255;
            p[1] = edge ? 0 : 230;
            p[2] = 0;
            p[3] = 255;
        }
    auto& sprite = Quad({0, -3, 0}, {1, 1}, Color::White());   // screen 230..310, 680..760
    sprite.sprite = std::make_shared<const Sprite>("crate", crate);

    TestLayer hud([](Renderer& r) {
        r.FillRect({20, 860, 500, 80}, Color::FromBytes(60, 60, 60));
        r.DrawText("Shelter 1234", {"DejaVuSans-Bold", 40}, {40, 875}, Color::White());
    });
    auto layer = pipeline().AddLayer(hud);

    Image frame = StepFrame();
    frame.SavePng(OutputPath("pipeline.png"));
    ASSERT_EQ(frame.width, 540);
    ASSERT_EQ(frame.height, 960);

    EXPECT_TRUE(Near(frame.PixelAt(5, 5), Background));
    EXPECT_TRUE(Near(frame.PixelAt(110, 240), Color::Red()));
    EXPECT_TRUE(Near(frame.PixelAt(270, 240), Color::Green()));
    EXPECT_TRUE(Near(frame.PixelAt(430, 240), Color::Blue()));
    EXPECT_TRUE(Near(frame.PixelAt(65, 240), Background));   // just left of the red quad
    // Half of 255 plus half of the background: for red 127.5 + 10 = 137.5, rounded to 138.
    EXPECT_TRUE(Near(frame.PixelAt(270, 480), Color::FromBytes(138, 143, 148)));   // blended half white
    EXPECT_TRUE(Near(frame.PixelAt(270, 720), Color::FromBytes(255, 230, 0), 8 / 255.0f));
    // Each of the sprite's ten columns covers 8 pixels, so x = 232 lies in the black one,
    // 230..237.
    EXPECT_TRUE(Near(frame.PixelAt(232, 720), Color::Black(), 40 / 255.0f));   // the frame's edge

    // The text: some pixels are white, and none of the strip right of it are.
    Vector2 size = renderer->MeasureText("Shelter 1234", {"DejaVuSans-Bold", 40});
    // A range and not an exact width, because the width depends on the font's own metrics.
    EXPECT_GT(size.x, 200);
    EXPECT_LT(size.x, 420);
    int white = 0;
    for (int y = 875; y < 875 + static_cast<int>(size.y); ++y)
        for (int x = 40; x < 40 + static_cast<int>(size.x); ++x)
            if (Near(frame.PixelAt(x, y), Color::White(), 10 / 255.0f)) ++white;
    EXPECT_GT(white, 500);
    // The strip starts 20 pixels past the measured width, so text drawn wider than it was measured
    // would show up in it. Even at the widest size allowed above, 40 + 420 + 20 = 480 is still on
    // the grey panel, which ends at 520.
    for (int y = 865; y < 935; ++y)
        EXPECT_TRUE(Near(frame.PixelAt(40 + static_cast<int>(size.x) + 20, y), Color::FromBytes(60, 60, 60)));
}

TEST_F(SdlWindowTest, TargetsClipsAndRotationDrawWhereTheyShould) {
    auto& o = headless.Create("Portrait Camera");
    // Far off to the side, so that neither camera sees the other's quads: the main one reaches
    // only 270 / 80 = 3.375 units from its centre.
    o.transform().SetPosition({100, 0, -10});
    auto& portrait = o.AddComponent<Camera>();
    portrait.orthographicSize = 1;
    portrait.SetTargetSize(64, 64);
    portrait.backgroundColor = Color::Clear();
    // The portrait shows 2 units in 64 pixels, so this quad fills 16..48 of it, and 32..96 once
    // the layer draws it at 128 pixels.
    Quad({100, 0, 0}, {1, 1}, Color::FromBytes(255, 0, 255));   // the middle half of the portrait

    TestLayer hud([&](Renderer& r) {
        r.DrawTexture(portrait.TargetTexture(r), {0, 0, 128, 128}, Color::White());
        r.PushClip({300, 0, 100, 100});
        // Larger than the clip on purpose: only 300..400 by 0..100 of it may appear. The checks at
        // (280, 50) and (350, 150) are inside this rectangle but outside the clip.
        r.FillRect({250, 0, 200, 200}, Color::Green());
        r.PopClip();
    });
    auto layer = pipeline().AddLayer(hud);
    Quad({0, -3, 0}, {3, 0.25f}, Color::Red()).transform().localRotation = 90;   // upright: 20 wide, 240 high

    Image frame = StepFrame();
    frame.SavePng(OutputPath("targets.png"));
    EXPECT_TRUE(Near(frame.PixelAt(64, 64), Color::FromBytes(255, 0, 255)));
    EXPECT_TRUE(Near(frame.PixelAt(10, 10), Background));   // the portrait's clear background shows through
    EXPECT_TRUE(Near(frame.PixelAt(350, 50), Color::Green()));
    EXPECT_TRUE(Near(frame.PixelAt(280, 50), Background));
    EXPECT_TRUE(Near(frame.PixelAt(350, 150), Background));
    // Only the turned bar reaches up to y = 620, and only an unturned one would cover (300, 720),
    // so the two checks together prove the rotation.
    EXPECT_TRUE(Near(frame.PixelAt(270, 620), Color::Red()));
    EXPECT_TRUE(Near(frame.PixelAt(300, 720), Background));
}

// Small text laid out between whole pixels: every placement shows the same picture of the line, moved
// by whole pixels, with no glyph columns doubled or dropped.
TEST_F(SdlWindowTest, TextBetweenWholePixelsIsTheSamePictureMoved) {
    const std::string line = "No answer yet. To play on this computer's clock";
    const TextStyle style{"DejaVuSans", 15};
    constexpr int rowHeight = 40, rows = 12;
    // Halves and quarters of a pixel, as centred text lands, and odd fractions.
    const auto leftAt = [](int row) { return 40 + row * 0.25f + (row % 3) * 0.041f; };
    TestLayer hud([&](Renderer& r) {
        r.FillRect({0, 0, 540, 960}, Color::Black());
        // Each line goes down by 40.5 pixels, so every other one also starts half a pixel off
        // vertically.
        for (int row = 0; row < rows; ++row)
            r.DrawText(line, style, {leftAt(row), 20.0f + row * rowHeight + row * 0.5f}, Color::White());
    });
    auto layer = pipeline().AddLayer(hud);
    Image frame = StepFrame();
    frame.SavePng(OutputPath("text-between-pixels.png"));

    // Each row's inked box, and its pixels from the box's corner on.
    const auto inked = [&](int row) {
        // Starts at the frame's far corner so that any inked pixel lowers it. The two minimums are
        // taken separately, which gives the corner of the ink's box and not one particular pixel.
        int x0 = 540, y0 = 960;
        for (int y = 10 + row * rowHeight; y < 10 + (row + 1) * rowHeight; ++y)
            for (int x = 0; x < 540; ++x)
                if (frame.PixelAt(x, y).r > 0.05f) x0 = std::min(x0, x), y0 = std::min(y0, y);
        std::vector<float> pixels;
        // The box has a fixed size, so every row gives 20 x 400 values and the same index means
        // the same place in the picture.
        for (int y = y0; y < y0 + 20; ++y)
            for (int x = x0; x < x0 + 400; ++x) pixels.push_back(frame.PixelAt(x, y).r);
        return pixels;
    };
    const std::vector<float> first = inked(0);
    for (int row = 1; row < rows; ++row) {
        const std::vector<float> moved = inked(row);
        int unlike = 0;
        // Compared exactly, with no tolerance: a glyph edge shaded only slightly differently
        // already counts.
        for (std::size_t i = 0; i < first.size(); ++i) unlike += moved[i] != first[i];
        EXPECT_EQ(unlike, 0) << "pixels unlike the first line's, for the line at x = " << leftAt(row);
    }
}

TEST_F(SdlWindowTest, ResizingTheWindowResizesTheScreen) {
    SDL_SetWindowSize(window->Handle(), 400, 700);
    // The new size arrives through window events and may take a while, so it is polled for, up to
    // 50 times with 10 ms between.
    for (int i = 0; i < 50 && renderer->ScreenSize() != Vector2(400, 700); ++i) {
        window->PollEvents(nullptr);
        SDL_Delay(10);
    }
    window->PollEvents(nullptr);
    EXPECT_EQ(renderer->ScreenSize(), Vector2(400, 700));
    Image frame = StepFrame();
    EXPECT_EQ(frame.width, 400);
    EXPECT_EQ(Screen::Height(), 700);
    EXPECT_FLOAT_EQ(camera->Aspect(), 400.0f / 700.0f);
}

TEST_F(SdlWindowTest, CloseRequestsGoToTheApp) {
    bool closed = false;
    int seen = 0;
    window->SetOnClose([&] { closed = true; });
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The close callback and the handler passed in here both have to get the event, and the
    // handler just once.
    window->PollEvents([&](const SDL_Event& e) { seen += e.type == SDL_QUIT; });
    EXPECT_TRUE(closed);
    EXPECT_EQ(seen, 1);
}

TEST_F(SdlWindowTest, UnknownFontsFallBackToTheDefaultFace) {
    // A name written like a path is handled as any unknown face and measures the same as the
    // default one.
    TextStyle odd{"NoSuchFace", 20}, escaping{"../../etc/passwd", 20}, plain{"DejaVuSans", 20};
    EXPECT_EQ(renderer->MeasureText("abc", odd), renderer->MeasureText("abc", plain));
    EXPECT_EQ(renderer->MeasureText("abc", escaping), renderer->MeasureText("abc", plain));
    EXPECT_TRUE(headless.log().ContainsError("NoSuchFace"));
    Vector2 two = renderer->MeasureText("abc\nabc", plain);
    // Two lines need not be exactly twice as high as one, hence 1.8.
    EXPECT_GT(two.y, 1.8f * renderer->MeasureText("abc", plain).y);
}

// A plain test without the fixture, since the fixture would bring a display.
TEST(SdlNoDisplayTest, OpeningAWindowWithoutADisplaySaysSo) {
    std::optional<std::string> display;
    // Copied into a string, because the pointer from getenv may not outlive the change to the
    // environment.
    if (const char* d = std::getenv("DISPLAY")) display = d;
    ::unsetenv("DISPLAY");
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    // With the x11 driver forced, SDL cannot pick another one that would work without a display.
    try {
        SdlWindow window;
        FAIL() << "a window opened without a display";
    } catch (const NoDisplayError& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("no display"), std::string::npos) << message;
        // The message has to name the option that runs the game without a window.
        EXPECT_NE(message.find("--headless"), std::string::npos) << message;
    }
    // Put back for the tests that follow in this process; if it was not set before, it stays
    // unset.
    if (display) ::setenv("DISPLAY", display->c_str(), 1);
}

} // namespace
