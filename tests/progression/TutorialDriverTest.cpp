#include <optional>

#include "tests/progression/TutorialFixture.h"

namespace tutorialtest {
namespace {

constexpr int kFinished = ManagerTutorial::FINISHED_STEP;

struct StartCase {
    const char* name;
    bool enabled;
    std::optional<std::string> savedTutorial;
    int savedStep;
    int hobos;  // sent as the first head count after the start
    // Expected after the start and the head count:
    std::optional<std::string> tutorial;
    int step;
    int stepToSave;
    bool finished;
    bool usageLocked;
};

// What a scene start leaves for the back key, the economy and the next save.
TEST_F(TutorialTest, EachStartLeavesTheDriverInItsState) {
    const StartCase cases[] = {
        {"new game: the first tutorial starts at once", true, std::nullopt, 0, 0, "intro", 0, 0, false, true},
        {"loaded mid-tutorial: resumes at the saved step", true, "intro", 1, 0, "intro", 1, 1, false, true},
        {"saved finished: waits for the next tutorial", true, "intro", kFinished, 2, "intro", kFinished, kFinished, true, false},
        {"saved finished: the next starts once enough hobos", true, "intro", kFinished, 3, "later", 0, 0, false, false},
        {"no tutorial record: the first starts at once", true, std::nullopt, kFinished, 0, "intro", 0, 0, false, true},
        {"all done: nothing starts", true, "later", kFinished, 9, "later", kFinished, kFinished, true, false},
        {"saved step beyond the table: that tutorial ends", true, "intro", 40, 0, "intro", kFinished, kFinished, true, false},
        {"negative saved step: from the start", true, "intro", -3, 0, "intro", 0, 0, false, true},
        {"unknown saved tutorial: ends, none follows", true, "gone", 1, 9, "gone", kFinished, kFinished, true, false},
        {"disabled on a new game: finished, stocks used", false, std::nullopt, 0, 9, std::nullopt, kFinished, kFinished, true, false},
        {"disabled mid-tutorial: finished, stocks used", false, "intro", 1, 9, "intro", kFinished, kFinished, true, false},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.enabled);
        tutorial->InitTutorial(c.savedTutorial, c.savedStep);
        Hobos(c.hobos);
        EXPECT_EQ(tutorial->currentTutorial(), c.tutorial);
        EXPECT_EQ(tutorial->CurrentStep(), c.step);
        EXPECT_EQ(tutorial->stepToSave, c.stepToSave);
        EXPECT_EQ(tutorial->TutorialFinished(), c.finished);
        EXPECT_EQ(tutorial->IsUsageLocked(), c.usageLocked);
        EXPECT_EQ(ManagerTutorial::UsageLocked(), c.usageLocked);
        EXPECT_EQ(tutorial->CurrentAction() != nullptr, !c.finished);
        for (platform::GameObject* root : world().ActiveScene().GetRootGameObjects()) world().Destroy(root);
        headless.Step();
    }
}

TEST_F(TutorialTest, NoTutorialDueLeavesStocksInUse) {
    tutorials = Table("tutorials", {{"required_hobos", "Number"}, {"lock_usage", "Boolean"}},
                      nlohmann::json::array({{{"id", "intro"}, {"required_hobos", 2}, {"lock_usage", true}}}));
    Build();
    tutorial->InitTutorial(std::nullopt, 0);
    EXPECT_FALSE(tutorial->currentTutorial());
    EXPECT_TRUE(tutorial->TutorialFinished());
    EXPECT_FALSE(tutorial->IsUsageLocked());
    Hobos(1);
    EXPECT_FALSE(tutorial->currentTutorial());
    Hobos(2);
    EXPECT_EQ(tutorial->currentTutorial(), "intro");
    EXPECT_TRUE(tutorial->IsUsageLocked());
    EXPECT_EQ(dialog->shown, "d1");
}

// The intro played through: popups open and close with their steps, the resume point moves
// only past saving steps, the camera lock is held only while a locking popup is open.
TEST_F(TutorialTest, StepsRunInOrderAndMoveTheResumePoint) {
    Build();
    tutorial->InitTutorial(std::nullopt, 0);
    ASSERT_EQ(dialog->shown, "d1");
    EXPECT_TRUE(camera->locker.Holds(CameraLocker::LockType::POPUP));
    Tap();  // a touch is not what a dialog step waits for
    EXPECT_EQ(tutorial->CurrentStep(), 0);

    dialog->PanelClose();  // its own close control
    EXPECT_EQ(tutorial->CurrentStep(), 1);
    EXPECT_EQ(tutorial->stepToSave, 0);  // the first step does not save
    EXPECT_FALSE(camera->locker.Holds(CameraLocker::LockType::POPUP));
    EXPECT_EQ(tip->shown, "t1");

    Tap();
    EXPECT_EQ(tutorial->CurrentStep(), 2);
    EXPECT_EQ(tutorial->stepToSave, 2);
    EXPECT_TRUE(tip->shown.empty());
    EXPECT_EQ(dialog->shown, "d2");

    dialog->PanelClose();
    EXPECT_TRUE(tutorial->TutorialFinished());
    EXPECT_FALSE(tutorial->IsUsageLocked());
    EXPECT_EQ(tutorial->currentTutorial(), "intro");
    EXPECT_FALSE(tutorial->CurrentAction());
    EXPECT_TRUE(camera->locker.IsUnlocked());
    Hobos(3);
    EXPECT_EQ(tutorial->currentTutorial(), "later");
    EXPECT_EQ(tip->shown, "t1");
}

// The end of a step closes what is open and takes back only the lock it took.
TEST_F(TutorialTest, AStepsEndLeavesOtherLocksAlone) {
    Build();
    tutorial->InitTutorial("intro", 1);  // the tip, which holds no lock
    ASSERT_EQ(tip->shown, "t1");
    camera->locker.AddLock(CameraLocker::LockType::POPUP, &world());  // another panel is open
    Tap();
    EXPECT_EQ(dialog->shown, "d2");
    EXPECT_TRUE(info->shown.empty());
    // Neither the tip nor the closed dialog and info card gave back the other panel's lock.
    EXPECT_TRUE(camera->locker.Holds(CameraLocker::LockType::POPUP));
}

struct BrokenCase {
    const char* name;
    nlohmann::json step;
};

// A step that could never complete ends its tutorial with nothing left up; the next can start.
TEST_F(TutorialTest, AStepThatCannotCompleteEndsTheTutorial) {
    const BrokenCase cases[] = {
        {"unknown action", Step("x", "intro", "tip", "t1", "dance", true)},
        {"dialog step without its dialog", Step("x", "intro", "dialog", "missing", "dialog_close", true)},
        {"popup close without a popup", Step("x", "intro", "none", "", "dialog_close", true)},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        stepRows = nlohmann::json::array({Step("hello", "intro", "dialog", "d1", "dialog_close", true), c.step,
                                          Step("later_tip", "later", "tip", "t1", "any_click", true)});
        Build();
        tutorial->InitTutorial(std::nullopt, 0);
        dialog->PanelClose();
        EXPECT_TRUE(tutorial->TutorialFinished());
        EXPECT_FALSE(tutorial->IsUsageLocked());
        EXPECT_FALSE(tutorial->CurrentAction());
        EXPECT_TRUE(dialog->shown.empty());
        EXPECT_TRUE(tip->shown.empty());
        EXPECT_TRUE(camera->locker.IsUnlocked());
        EXPECT_TRUE(headless.log().Contains("ends at its step \"x\""));
        Hobos(3);
        EXPECT_EQ(tutorial->currentTutorial(), "later");
        for (platform::GameObject* root : world().ActiveScene().GetRootGameObjects()) world().Destroy(root);
        headless.Step();
    }
}

}  // namespace
}  // namespace tutorialtest
