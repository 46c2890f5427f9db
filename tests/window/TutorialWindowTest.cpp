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

// A new player's first minutes: the intro's dialog, info card and tip in turn; quitting in the
// middle and coming back goes on at the step after the last one that saved.
class TutorialWindowTest : public testsupport::ScriptedGameTest {
protected:
    void SetUp() override {
        ScriptedGameTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        UseFolders("tutorial", "tutorial");
        tutorial = true;
    }

    void Play(const std::string& run, const std::string& lines) { RunScript(run + ".txt", lines, {"--local-clock"}); }
    DataTutorial SavedTutorial() {
        SaveFile::Result result = SaveFile::Load((data / "persistent").string() + SaveFile::SAVE_NAME);
        EXPECT_EQ(result.status, SaveFile::Status::Loaded);
        return result.data && result.data->dataTutorial ? *result.data->dataTutorial : DataTutorial{};
    }
    static platform::Color At(const std::string& shot, int x, int y) { return testsupport::PngFile::Read(shot).PixelAt(x, y); }
};

constexpr platform::Color kAnswerBox{0.86f, 0.55f, 0.18f, 1};  // the dialog's answer box
constexpr platform::Color kTipBubble{0.98f, 0.95f, 0.88f, 1};

TEST_F(TutorialWindowTest, ANewGameRunsTheIntroAndAReturnResumesAtItsStep) {
    Play("first", "at 1.5 tap 270 550   # New game\n"
                  "at 3.5 tap 270 717   # the consent dialog's Continue\n"
                  "at 6.0 screenshot " + Shot("dialog") + "\n"
                  "at 6.5 tap 270 615   # the dialog's OK\n"
                  "at 7.5 screenshot " + Shot("info") + "\n"
                  "at 8.0 tap 270 650   # the info card's OK\n"
                  "at 9.0 screenshot " + Shot("tip") + "\n"
                  "at 9.5 quit\n");
    EXPECT_TRUE(testsupport::Near(At(Shot("dialog"), 420, 520), kAnswerBox, 0.05f));
    EXPECT_FALSE(testsupport::Near(At(Shot("info"), 420, 520), kAnswerBox, 0.05f)) << "the dialog has closed";
    EXPECT_TRUE(testsupport::Near(At(Shot("tip"), 175, 600), kTipBubble, 0.05f));
    DataTutorial saved = SavedTutorial();
    EXPECT_EQ(saved.tutorial, "intro");
    EXPECT_EQ(saved.step, 2) << "the info card's step saves, so the tip comes again";

    Play("second", "at 1.5 tap 270 450   # Continue\n"
                   "at 4.0 screenshot " + Shot("tip-again") + "\n"
                   "at 4.5 tap 100 300   # anywhere\n"
                   "at 5.5 screenshot " + Shot("done") + "\n"
                   "at 6.0 quit\n");
    EXPECT_TRUE(testsupport::Near(At(Shot("tip-again"), 175, 600), kTipBubble, 0.05f)) << "the tip is back";
    EXPECT_FALSE(testsupport::Near(At(Shot("done"), 175, 600), kTipBubble, 0.05f));
    saved = SavedTutorial();
    EXPECT_EQ(saved.tutorial, "intro");
    EXPECT_EQ(saved.step, 2147483647) << "the intro is done";
}

}  // namespace
