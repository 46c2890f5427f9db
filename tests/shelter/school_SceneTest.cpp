/*
 * Follows one lesson through the real main scene, to show that the shipped tables and the scene's
 * own wiring fit together. A school is built, a hobo is moved in, and an income tick of 60 s
 * advances his lesson. The remaining 120 s must then agree in two places: the time in the panel
 * row and the delay of the phone notification prepared for saving.
 */
#include <gtest/gtest.h>

#include "framework/save/ManagerSaveLoad.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "hobos/ThisHuman.h"
#include "platform/ui/Text.h"
#include "services/notifications/MobileNotificationsManager.h"
#include "shelter/ThisPanelHoboSchool.h"
#include "shelter/ThisPanelSchool.h"
#include "shelter/ThisRoomSchool.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/MainSceneFixture.h"

namespace {

using Room = Rooms::Room;
using Stats = People::Stats;

// The game's own main scene with the shipped tables.
class SchoolScene : public testsupport::MainSceneFixture<testsupport::WorldTest> {
protected:
    void SetUp() override {
        EnterTheMainScene();
        headless.StepFrames(5);
        FindManagers();
        // A fatal failure in SetUp skips the test body, which can therefore use these pointers
        // unchecked.
        ASSERT_TRUE(building && income && humans);
    }
};

TEST_F(SchoolScene, ASchoolTeachesOnTheIncomeTickAndOpensItsOwnPanel) {
    ThisRoom& room = BuildRoom(Room::school_1, 3, 0);
    ThisRoomSchool* school = room.gameObject().GetComponent<ThisRoomSchool>();
    ASSERT_NE(school, nullptr);
    ThisHuman* human = world().FindObjectOfType<ThisHuman>();
    ASSERT_NE(human, nullptr);
    // The stats are changed in a copy and set back as a whole. Level 1 selects the first lesson,
    // whatever the hobo started with.
    ThisHuman::StatMap stats = human->stats();
    stats[Stats::alcohol] = 1;
    human->stats(stats);
    ASSERT_TRUE(room.MoveHumanHere(*human, true, false));

    const float cycle = school->GetLearnTimeSec(1);
    EXPECT_FLOAT_EQ(cycle, 180) << "the shipped first lesson: 3 minutes";
    income->Tick(60);
    // 60 of 180 s is a third of the lesson, which leaves the 2m 0s shown in the row.
    EXPECT_FLOAT_EQ(human->learn[Stats::alcohol], 60 / cycle);

    room.ShowInfoPanel();
    ThisPanelSchool* panel = Static_Panels::s_panelSchool.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsShown());
    const auto children = panel->content->transform().Children();
    ASSERT_EQ(children.size(), 1u);
    const auto* row = children[0]->gameObject().GetComponent<ThisPanelHoboSchool>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->textTime->GetText(), "2m 0s ");

    // Saving tells the phone when the lesson ends.
    MobileNotificationsManager* phone = Static_Managers::MobileNotificationsManager();
    ManagerSaveLoad* save = world().FindObjectOfType<ManagerSaveLoad>();
    ASSERT_TRUE(phone && save);
    save->PrepareAll();
    std::vector<float> learning;
    // Other notifications may be pending too, so just the finished lessons are collected.
    for (const auto& n : phone->Pending())
        if (n.type == MobileNotificationType::LearningFinished) learning.push_back(n.seconds);
    ASSERT_EQ(learning.size(), 1u);
    EXPECT_NEAR(learning[0], 120, 1e-3);
}

}  // namespace
