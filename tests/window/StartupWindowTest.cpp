#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "scenes/UiKit.h"
#include "tests/support/PngFile.h"
#include "tests/window/ScriptedGameTest.h"

using platform::Color;
using platform::Image;

namespace {

namespace fs = std::filesystem;

// A colour as the window shows it: 8-bit, opaque.
struct Rgb {
    int r, g, b;
    static Rgb Of(Color c) {
        auto byte = [](float v) { return static_cast<int>(v * 255 + 0.5f); };
        return {byte(c.r), byte(c.g), byte(c.b)};
    }
};

// a drawn over b with a's alpha.
Color Over(Color a, Color b) {
    auto mix = [&](float x, float y) { return x * a.a + y * (1 - a.a); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), 1};
}

::testing::AssertionResult PixelIs(const Image& image, int x, int y, Rgb expected, int tolerance = 4) {
    const Color c = image.PixelAt(x, y);
    const Rgb got = Rgb::Of(c);
    if (std::abs(got.r - expected.r) <= tolerance && std::abs(got.g - expected.g) <= tolerance &&
        std::abs(got.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << got.r << "," << got.g << "," << got.b
                                         << ", wanted " << expected.r << "," << expected.g << "," << expected.b;
}

int DistinctColours(const Image& image) {
    std::set<std::uint32_t> seen;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4)
        seen.insert(std::uint32_t{image.rgba[i]} << 16 | std::uint32_t{image.rgba[i + 1]} << 8 | image.rgba[i + 2]);
    return static_cast<int>(seen.size());
}

// Pixels of a box that differ from one colour by more than a little: text and marks on it.
int PixelsUnlike(const Image& image, int x0, int y0, int x1, int y1, Rgb background) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += !PixelIs(image, x, y, background, 24);
    return n;
}

// The connection panel veils the world with black at 72 %: under it no channel is brighter
// than this.
constexpr int VeiledAtMost = 74;
int Brightest(const Image& image, int x, int y) {
    const Rgb c = Rgb::Of(image.PixelAt(x, y));
    return std::max({c.r, c.g, c.b});
}
// The panel's box, opaque enough that what lies under it hardly shows.
const Rgb Box = Rgb::Of(Over(UiKit::Palette::Panel, Color::Black()));

// The game itself, in a window on a display of the test's own, played by a script that
// starts a new game and takes screenshots of the three scenes.
class StartupWindowTest : public testsupport::ScriptedGameTest {
protected:
    // Runs the game to the script's end; the screenshots land in the build folder. More lines,
    // timed from 7 s on, may play on in the main scene.
    void Play(const std::string& run, const std::vector<std::string>& clockFlags, const std::string& more = "",
              double quitAt = 7.0) {
        UseFolders("startup/" + run, run);   // a first start: no save, no consent decision
        std::ostringstream script;
        script << "at 1.0 screenshot " << Shot("menu") << "\n"
               << "at 1.5 tap 270 550   # New game\n"
               << "at 3.0 screenshot " << Shot("loading") << "\n"
               << "at 3.5 tap 270 717   # the consent dialog's Continue\n"
               << "at 6.0 screenshot " << Shot("main") << "\n"
               << "at 6.5 screenshot " << Shot("main-later") << "\n"
               << more << "at " << quitAt << " quit\n";
        RunScript("script.txt", script.str(), clockFlags, launcher);
    }
    Image Read(const std::string& name) const {
        const Image image = testsupport::PngFile::Read(Shot(name));
        EXPECT_EQ(image.width, 540);
        EXPECT_EQ(image.height, 960);
        EXPECT_GT(DistinctColours(image), 8) << name << " is blank";
        return image;
    }

    // What every run shows before the main scene; the connectivity banner only where the menu checks (not on
    // the computer's clock).
    void CheckMenuAndLoading(bool banner) {
        const Image menu = Read("menu");
        using namespace UiKit;
        EXPECT_EQ(PixelIs(menu, 20, 20, Rgb::Of(Over(Palette::Warning, Palette::Night))), banner);
        EXPECT_TRUE(PixelIs(menu, 20, 300, Rgb::Of(Palette::Night)));
        EXPECT_TRUE(PixelIs(menu, 130, 530, Rgb::Of(Palette::ButtonAlt)));   // New game
        // Continue, with no save to continue: greyed, not the button's own colour.
        EXPECT_FALSE(PixelIs(menu, 130, 430, Rgb::Of(Palette::Button), 30));
        EXPECT_GT(PixelsUnlike(menu, 115, 513, 425, 588, Rgb::Of(Palette::ButtonAlt)), 200);   // its caption

        const Image loading = Read("loading");
        const Rgb dialog = Rgb::Of(Palette::Panel.WithAlpha(1));   // opaque: the loading text stays behind it
        EXPECT_TRUE(PixelIs(loading, 40, 235, dialog));
        EXPECT_TRUE(PixelIs(loading, 20, 235, Rgb::Of(Palette::Night)));   // just left of the dialog
        EXPECT_TRUE(PixelIs(loading, 155, 700, Rgb::Of(Palette::Button)));   // its Continue
        EXPECT_GT(PixelsUnlike(loading, 40, 220, 500, 390, dialog), 2000);          // the title and the text
    }
    // The main scene at play: no box and no veil, the sky above the street shows in its own light.
    void CheckPlaying(const std::string& shot) {
        const Image main = Read(shot);
        EXPECT_FALSE(PixelIs(main, 60, 360, Box, 6));
        EXPECT_FALSE(PixelIs(main, 480, 600, Box, 6));
        int unveiled = 0;
        for (int y = 60; y < 240; y += 20)
            for (int x = 10; x < 380; x += 20) unveiled += Brightest(main, x, y) > VeiledAtMost + 20;
        EXPECT_GT(unveiled, 50);
    }

    std::vector<std::string> launcher;   // what runs the game, when not the test itself
};

TEST_F(StartupWindowTest, WithoutATimeServerTheMainSceneWaitsBehindTheConnectionPanel) {
    Play("no-time-server", {"--ntp-server", "127.0.0.1:1"});
    CheckMenuAndLoading(true);

    const Image main = Read("main");
    const Image later = Read("main-later");
    // The box in the middle (50..490 × 350..610) with its title, the world veiled around it.
    EXPECT_TRUE(PixelIs(main, 60, 360, Box, 6));
    EXPECT_TRUE(PixelIs(main, 480, 600, Box, 6));
    EXPECT_GT(PixelsUnlike(main, 50, 360, 490, 450, Box), 500);
    // Under the title, once a try has failed: how to play on the computer's clock.
    EXPECT_GT(PixelsUnlike(main, 90, 455, 450, 495, Box), 300);
    for (int y = 300; y < 960; y += 60)
        for (int x : {10, 30, 510, 530}) EXPECT_LE(Brightest(main, x, y), VeiledAtMost) << x << "," << y;
    for (int x = 10; x < 540; x += 60) EXPECT_LE(Brightest(main, x, 900), VeiledAtMost) << x << ",900";
    // The button (165..375 × 510..580) counts dots, which move on within half a second.
    const Rgb button = Rgb::Of(main.PixelAt(175, 520));
    EXPECT_FALSE(PixelIs(main, 175, 520, Box, 12));
    EXPECT_GT(PixelsUnlike(main, 165, 510, 375, 580, button), 10);
    int changed = 0;
    for (int y = 510; y < 580; ++y)
        for (int x = 165; x < 375; ++x) changed += !PixelIs(main, x, y, Rgb::Of(later.PixelAt(x, y)), 24);
    EXPECT_GT(changed, 4);
}

TEST_F(StartupWindowTest, WithTheLocalClockTheMainSceneRunsAtOnce) {
    Play("local-clock", {"--local-clock"});
    CheckMenuAndLoading(false);
    CheckPlaying("main");
}

TEST_F(StartupWindowTest, MakePlayWithoutATimeServerPlaysOnTheComputersClockAndSaysSo) {
    launcher = {SHELTER_SOURCE_DIR "/tools/play"};
    Play("make-play-offline", {"--ntp-server", "127.0.0.1:1"});
    CheckMenuAndLoading(false);
    CheckPlaying("main");
    const std::string said = ::testing::PrintToString(printed);
    EXPECT_NE(said.find("did not answer"), std::string::npos) << said;
    EXPECT_NE(said.find("--local-clock"), std::string::npos) << said;
}

TEST_F(StartupWindowTest, AScreenshotAtTheStartWaitsForTheFirstDrawnFrame) {
    UseFolders("startup/first-frame", "first-frame");
    RunScript("script.txt", "at 0 screenshot " + Shot("first") + "\nat 0.5 quit\n", {"--local-clock"});
    const Image first = testsupport::PngFile::Read(Shot("first"));
    EXPECT_EQ(first.width, 540);
    EXPECT_EQ(first.height, 960);
}

TEST_F(StartupWindowTest, AScriptBuildsARoomFromTheBuildPanel) {
    const std::string built = (fs::path(SHELTER_BINARY_DIR) / "test-output" / "startup" / "build-room" / "built.png").string();
    Play("build-room", {"--local-clock"},
         "at 7.0 tap 450 910   # the build button\n"
         "at 8.0 tap 270 760   # the Scrapyard card's price\n"
         "at 9.0 tap 270 480   # the free place right of the entrance, which the view shows\n"
         "at 10.0 screenshot " + built + "\n",
         10.5);
    const Image main = Read("main");
    const Image after = Read("built");
    // Where the free place was, sky before and the new room after.
    EXPECT_FALSE(PixelIs(after, 300, 500, Rgb::Of(main.PixelAt(300, 500)), 20));
}

} // namespace
