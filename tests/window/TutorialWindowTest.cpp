/*
 * Plays the tutorial in two scripted runs over the same folders and judges it by the pixels of the
 * screenshots and by the save on disk. Play runs a script of timed taps and screenshots; the test
 * then probes the PNG files with At and Shows and reads the save with SavedTutorial. The order
 * matters: the second run picks Continue and goes on from the save the first one left, so a
 * failure in the first run usually shows in the second as well.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/save/SaveFile.h"
#include "platform/math/Color.h"
#include "tests/support/ColorMatch.h"
#include "tests/support/PngFile.h"
#include "tests/window/ScriptedGameTest.h"

namespace {

namespace fs = std::filesystem;

// A new player's first minutes: the intro's dialog and info card, then the mask and the arrow leading
// to Bert, the build button, the scrapyard's card, the place to build on and the new room. Quitting
// in the middle and coming back goes on at the step after the last one that saved.
class TutorialWindowTest : public testsupport::ScriptedGameTest {
protected:
    void SetUp() override {
        ScriptedGameTest::SetUp();
        // GTEST_SKIP and the ASSERT macros return only from the function they stand in, so after
        // the base SetUp this one has to ask for itself whether to go on.
        if (IsSkipped() || HasFatalFailure()) return;
        UseFolders("tutorial", "tutorial");
        tutorial = true;
    }

    // The run's name becomes the script's file name, so two runs in one test need different names
    // to keep both scripts.
    void Play(const std::string& run, const std::string& lines) { RunScript(run + ".txt", lines, {"--local-clock"}); }
    DataTutorial SavedTutorial() {
        SaveFile::Result result = SaveFile::Load((data / "persistent").string() + SaveFile::SAVE_NAME);
        EXPECT_EQ(result.status, SaveFile::Status::Loaded);
        // A failed load or a save without tutorial data gives a default record, so the caller's
        // comparisons still run instead of dereferencing nothing.
        return result.data && result.data->dataTutorial ? *result.data->dataTutorial : DataTutorial{};
    }
    static platform::Color At(const std::string& shot, int x, int y) { return testsupport::PngFile::Read(shot).PixelAt(x, y); }
    // Whether some pixel of the box shows the colour: the arrow bobs, so it is looked for around its place.
    static bool Shows(const std::string& shot, int x0, int y0, int x1, int y1, platform::Color colour) {
        // Read once, ahead of the loops; At reads the whole file again for each pixel it is asked
        // about.
        const auto image = testsupport::PngFile::Read(shot);
        // Every second pixel both ways is enough for a mark several pixels wide. The box 5 to 50
        // by 285 to 345 takes 23 columns and 31 rows, 713 probes instead of 2806.
        for (int y = y0; y <= y1; y += 2)
            for (int x = x0; x <= x1; x += 2)
                if (testsupport::Near(image.PixelAt(x, y), colour, 0.06f)) return true;
        return false;
    }
};

constexpr platform::Color kAnswerBox{0.86f, 0.55f, 0.18f, 1};  // the dialog's answer box
constexpr platform::Color kTipBubble{0.98f, 0.95f, 0.88f, 1};
constexpr platform::Color kArrow{0.96f, 0.62f, 0.16f, 1};

TEST_F(TutorialWindowTest, ANewGameRunsTheIntroAndAReturnResumesAtItsStep) {
    // Each screenshot falls between the tap that brings a step up and the tap that ends it, so
    // moving one time means checking its neighbours. The tap points and the boxes probed below
    // belong to the same screen layout and change together.
    Play("first", "at 1.5 tap 270 550   # New game\n"
                  "at 3.5 tap 270 717   # the consent dialog's Continue\n"
                  "at 6.0 screenshot " + Shot("dialog") + "\n"
                  "at 6.5 tap 270 615   # the dialog's OK\n"
                  "at 7.5 screenshot " + Shot("info") + "\n"
                  "at 8.0 tap 270 650   # the info card's OK\n"
                  "at 9.0 screenshot " + Shot("hobo") + "\n"
                  "at 9.5 tap 27 400    # Bert, in the hole over him\n"
                  "at 10.8 screenshot " + Shot("card") + "\n"
                  "at 11.0 tap 400 700  # anywhere\n"
                  "at 11.8 screenshot " + Shot("build") + "\n"
                  "at 12.0 tap 100 300  # three taps beside the hole darken the screen\n"
                  "at 12.2 tap 100 300\n"
                  "at 12.4 tap 100 300\n"
                  "at 13.2 screenshot " + Shot("dark") + "\n"
                  "at 13.5 tap 450 910  # Build, in the hole\n"
                  "at 15.0 screenshot " + Shot("scroll") + "\n"
                  "at 15.5 tap 270 777  # the scrapyard's price\n"
                  "at 17.0 screenshot " + Shot("place") + "\n"
                  "at 17.5 tap 270 480  # the free place\n"
                  "at 19.0 screenshot " + Shot("room") + "\n"
                  "at 19.5 quit\n");
    // The same pixel is probed in both shots: without this first check, the next one would also
    // pass if the dialog had never opened.
    EXPECT_TRUE(testsupport::Near(At(Shot("dialog"), 420, 520), kAnswerBox, 0.05f));
    EXPECT_FALSE(testsupport::Near(At(Shot("info"), 420, 520), kAnswerBox, 0.05f)) << "the dialog has closed";
    EXPECT_TRUE(Shows(Shot("hobo"), 5, 285, 50, 345, kArrow)) << "the arrow over Bert";
    EXPECT_TRUE(testsupport::Near(At(Shot("hobo"), 200, 630), kTipBubble, 0.05f));
    EXPECT_TRUE(Shows(Shot("build"), 425, 805, 475, 865, kArrow)) << "the arrow over the build button";
    // The sky is compared with itself before and after the three taps, so no fixed colour is
    // needed. With channels summing to 2.0 before, the sum must fall below 1.2.
    const platform::Color sky = At(Shot("build"), 100, 250);
    const platform::Color darkened = At(Shot("dark"), 100, 250);
    EXPECT_LT(darkened.r + darkened.g + darkened.b, 0.6f * (sky.r + sky.g + sky.b)) << "the screen darkened";
    EXPECT_TRUE(Shows(Shot("scroll"), 245, 690, 295, 750, kArrow)) << "the arrow over the scrapyard's price";
    // The y axis points down: 565 to 630 lies below the tap at 480, while the box for the price,
    // 690 to 750, lies above its tap at 777.
    EXPECT_TRUE(Shows(Shot("place"), 245, 565, 295, 630, kArrow)) << "the arrow under the free place";
    // Has to be read before the second run, which writes its own progress over it.
    DataTutorial saved = SavedTutorial();
    EXPECT_EQ(saved.tutorial, "intro");
    EXPECT_EQ(saved.step, 8) << "the build saves, so the camera step and the room come again";

    Play("second", "at 1.5 tap 270 450   # Continue\n"
                   "at 5.0 screenshot " + Shot("room-again") + "\n"
                   "at 5.5 tap 412 360   # the room, in the hole over it\n"
                   "at 7.0 screenshot " + Shot("panel") + "\n"
                   "at 7.5 tap 270 700   # anywhere: the view turns to the queue and the room\n"
                   "at 9.5 screenshot " + Shot("drag") + "\n"
                   "at 10.0 tap 270 700   # anywhere\n"
                   "at 11.0 screenshot " + Shot("done") + "\n"
                   "at 11.5 quit\n");
    EXPECT_TRUE(Shows(Shot("room-again"), 385, 200, 440, 265, kArrow)) << "the arrow over the room, in the view the shelter opens on";
    EXPECT_TRUE(testsupport::Near(At(Shot("room-again"), 200, 760), kTipBubble, 0.05f));
    EXPECT_TRUE(testsupport::Near(At(Shot("drag"), 200, 200), kTipBubble, 0.05f));
    // To show that no arrow is left, the whole width has to be searched, not just the arrow's last
    // place. Anything else of this colour between y 150 and 850 would fail the check too.
    EXPECT_FALSE(Shows(Shot("done"), 0, 150, 539, 850, kArrow)) << "no arrow is left";
    EXPECT_FALSE(testsupport::Near(At(Shot("done"), 200, 200), kTipBubble, 0.05f));
    // The view stays on the queue and the room beside the entrance, whose floor lies lower on the
    // screen: the sky shows where the entrance stood in the view before.
    EXPECT_TRUE(testsupport::Near(At(Shot("done"), 150, 360), At(Shot("room-again"), 150, 250), 0.05f))
        << "the view stayed where the drag step turned it";
    saved = SavedTutorial();
    EXPECT_EQ(saved.tutorial, "intro");
    // The largest signed 32-bit integer marks the finished tutorial, where the first run had left
    // step 8.
    EXPECT_EQ(saved.step, 2147483647) << "the intro is done";
}

}  // namespace
