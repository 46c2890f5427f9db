// A game quit in the middle of a fight: the next start resumes it unseen and ends it, and what it
// did stays.

#include <gtest/gtest.h>

#include "combat/ShelterAttackManager.h"
#include "framework/registries/Static_Managers.h"
#include "scenes/MainGameCombat.h"
#include "tests/save/SaveSceneWorld.h"

namespace {

using savetest::SaveSceneTest;

TEST_F(SaveSceneTest, AFightSavedMidwayResumesUnseenAtTheNextStartAndEnds) {
    ThisRoom& room = building->BuildRoom({3, 4}, {0, 0}, Rooms::Room::production_0, 1);
    for (int i = 0; i < 2; ++i) {
        ThisHuman* hobo = queue->AddNewToQueue();
        ASSERT_TRUE(hobo);
        ASSERT_TRUE(room.MoveHumanHere(*hobo, true, false));
        hobo->hpCurrent(100);
    }
    headless.RunFor(4);
    ASSERT_TRUE(MainGameCombat::StartAttack("Rat2", 3));
    ShelterAttackManager* attack = Static_Managers::ShelterAttackManager();
    headless.RunFor(1);
    ASSERT_TRUE(attack->IsShelterAttacked);
    ASSERT_EQ(attack->FighterStatsList.size(), 3u);
    world().SendFocus(false);  // the game saves as it goes to the background

    Restart();
    EXPECT_EQ(Static_Managers::ShelterAttackManager(), attack) << "the manager survives the scene";
    // The rebuild resumed the fight unseen; it is fought out within frames.
    headless.StepFrames(600);
    EXPECT_FALSE(attack->IsShelterAttacked);
    EXPECT_FALSE(attack->IsSimulated);
    ThisRoom* again = RoomAt(3, 0);
    ASSERT_TRUE(again);
    float hp = 0;
    for (const auto& person : again->people()) hp += person->GetComponent<ThisHuman>()->hpCurrent();
    EXPECT_LT(hp, 200) << "the rats' blows stay";
    EXPECT_TRUE(attack->FighterStatsList.empty());
    for (const std::string& line : Errors()) ADD_FAILURE() << line;
}

}  // namespace
