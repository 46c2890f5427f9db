/*
 * Plays two quest chains part way, saves on focus loss and restarts, once with a reward waiting
 * and once after it was taken. The quest manager is looked up again after both restarts, and
 * progress, waiting rewards and the current quest are compared with what stood before.
 */
#include <gtest/gtest.h>

#include "framework/events/ResourceGameEvent.h"
#include "framework/registries/Static_Managers.h"
#include "progression/quests/QuestButtonView.h"
#include "progression/quests/QuestManager.h"
#include "platform/ui/Text.h"
#include "tests/save/SaveSceneWorld.h"

namespace {

using savetest::SaveSceneTest;

// The shipped chains: a finished quest and one half done are saved, and the next start goes on from there.
TEST_F(SaveSceneTest, QuestsSavedMidChainGoOnAtTheNextStart) {
    QuestManager* quests = Static_Managers::QuestManager();
    ASSERT_TRUE(quests);
    ASSERT_EQ(quests->CurrentQuest(QuestType::Build)->Id(), "build_scrapyard_1");
    building->BuildRoom({3, 4}, {0, 0}, Rooms::Room::production_0, 1);
    // Creating the event is enough to report the 20 scrap. It finishes no second quest: one reward
    // is waiting, the one for the scrapyard.
    ResourceGameEvent scrap("scrap", 20, 20);
    ASSERT_EQ(quests->AllQuestProgress().QuestWaitingForReceiveReward, 1);
    world().SendFocus(false);

    Restart();
    quests = Static_Managers::QuestManager();
    ASSERT_TRUE(quests);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_EQ(quests->AllQuestProgress().QuestWaitingForReceiveReward, 1);
    EXPECT_EQ(quests->GetCurrentProgress(QuestType::Build), 1);
    EXPECT_EQ(quests->GetCurrentProgress(QuestType::GetResource), 20);
    EXPECT_EQ(world().FindObjectOfType<QuestButtonView>(true)->m_questCount->GetText(), "1");

    const int cans = income->currentCans;
    // Taking the reward pays 50 cans and moves the Build chain on to its next quest.
    ASSERT_TRUE(quests->GetRewardForQuest(*quests->CurrentQuest(QuestType::Build)));
    EXPECT_EQ(income->currentCans, cans + 50);
    EXPECT_EQ(quests->CurrentQuest(QuestType::Build)->Id(), "build_bedroom_1");
    world().SendFocus(false);

    Restart();
    quests = Static_Managers::QuestManager();
    EXPECT_EQ(quests->CurrentQuest(QuestType::Build)->Id(), "build_bedroom_1");
    // The reward already taken must not be offered again, while the scrap chain keeps its 20.
    EXPECT_EQ(quests->AllQuestProgress().QuestWaitingForReceiveReward, 0);
    EXPECT_EQ(quests->GetCurrentProgress(QuestType::GetResource), 20);
}

}  // namespace
