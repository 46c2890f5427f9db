#include <gtest/gtest.h>

#include <string>

#include "framework/save/SaveFile.h"
#include "platform/render/Renderer.h"
#include "tests/support/PngFile.h"
#include "tests/window/ScriptedGameTest.h"

using platform::Color;
using platform::Image;

namespace {

// The game in a window: a lootbox opened step by step and tapped through, then two asked for at once
// and skipped through one after the other, and a resource flying into its counter. Only states that
// last are looked at here: script times are real time and the game's lags behind on a busy machine,
// so the burst's short flash is checked headless.
class LootboxWindowTest : public testsupport::ScriptedGameTest {
protected:
    void SetUp() override {
        ScriptedGameTest::SetUp();
        if (IsSkipped()) return;
        UseFolders("lootbox", "lootbox");
    }
    void Play(const std::string& run, const std::string& lines) {
        RunScript(run + ".txt", lines, {"--local-clock", "--seed", "5"});
    }
    Color At(const std::string& shot, int x, int y) const { return testsupport::PngFile::Read(Shot(shot)).PixelAt(x, y); }
    int Cans() const {
        const SaveFile::Result saved = SaveFile::Load((data / "persistent").string() + SaveFile::SAVE_NAME);
        EXPECT_EQ(saved.status, SaveFile::Status::Loaded);
        return saved.data ? saved.data->dataIncome.currentCans : -1;
    }
    static bool Purple(Color c) { return c.r > c.g + 0.15f && c.b > c.g + 0.15f; }
    static bool Wood(Color c) { return c.r > c.b + 0.2f && c.g > c.b; }
    static bool Dark(Color c) { return c.r < 0.15f && c.g < 0.15f && c.b < 0.15f; }
};

TEST_F(LootboxWindowTest, ABoxIsOpenedStepByStepSkippedThroughAndAGainFliesIntoItsCounter) {
    Play("opened", "at 1.5 tap 270 550   # New game\n"
                   "at 3.5 tap 270 717   # the consent dialog's Continue\n"
                   "at 5.5 screenshot " + Shot("before") + "\n"
                   "at 6.0 lootbox big_box\n"
                   "at 7.6 screenshot " + Shot("waiting") + "\n"
                   "at 8.0 tap 270 500   # the box opens\n"
                   "at 11.6 screenshot " + Shot("first") + "\n"
                   "at 20.5 screenshot " + Shot("row") + "\n"
                   "at 22.0 tap 270 740  # Collect\n"
                   "at 23.5 screenshot " + Shot("closed") + "\n"
                   "at 24.0 quit\n");
    EXPECT_TRUE(Purple(At("waiting", 230, 500))) << "the big box";
    EXPECT_FALSE(Purple(At("first", 230, 500))) << "the box is gone";
    EXPECT_TRUE(Dark(At("row", 30, 800))) << "the popup's backdrop";
    EXPECT_EQ(Color(At("closed", 30, 800)), Color(At("before", 30, 800))) << "closed";
    const int afterOne = Cans();
    EXPECT_GE(afterOne, 750) << "the big box always holds 250 cans, credited at once";

    // Two at once: the second waits for the first; taps skip the pop-in and the burst.
    Play("skipped", "at 1.5 tap 270 450   # Continue\n"
                    "at 5.0 lootbox small_box 2\n"
                    "at 5.3 tap 270 500   # the pop-in: the box bursts at once\n"
                    "at 5.6 screenshot " + Shot("bursting") + "\n"
                    "at 6.0 tap 270 500   # the burst: all rewards in a row\n"
                    "at 6.6 screenshot " + Shot("skipped-row") + "\n"
                    "at 7.2 tap 270 740   # Collect\n"
                    "at 8.6 screenshot " + Shot("second") + "\n"
                    "at 9.0 tap 270 500\n"
                    "at 9.6 tap 270 500\n"
                    "at 10.8 tap 270 740\n"
                    "at 12.0 screenshot " + Shot("both-closed") + "\n"
                    "at 12.5 drop can 20\n"
                    "at 12.95 screenshot " + Shot("drop") + "\n"
                    "at 14.5 screenshot " + Shot("dropped") + "\n"
                    "at 15.0 quit\n");
    EXPECT_TRUE(Wood(At("bursting", 230, 500))) << "the small box, bursting";
    EXPECT_TRUE(Dark(At("skipped-row", 30, 800)));
    EXPECT_TRUE(Dark(At("second", 30, 800))) << "the second opening follows the first";
    EXPECT_FALSE(Dark(At("both-closed", 30, 800)));
    EXPECT_GE(Cans(), afterOne + 20) << "the drop is credited";
    EXPECT_TRUE(Dark(At("drop", 200, 222))) << "the drop's counter plate under the top bar";
    EXPECT_FALSE(Dark(At("dropped", 200, 222))) << "faded away";
}

}  // namespace
