/*
 * Follows one collected quest from its payment to the panel that shows it. The rewards are
 * credited first, then the panel opens twice in a row and must be tapped through and closed each
 * time.
 */
#include <gtest/gtest.h>

#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerEventsAlcohol.h"
#include "platform/ui/Button.h"
#include "progression/lootbox/ThisPanelOpenLootbox.h"
#include "tests/progression/QuestScene.h"

namespace {

using questtest::QuestRow;
using questtest::QuestSceneTest;

// A collected quest's rewards and lootbox play in the opening panel, one after the other; its
// Collect closes each, and everything was credited before.
TEST_F(QuestSceneTest, ACollectedQuestsRewardsAndLootboxPlayInTheOpeningPanel) {
    UseQuests({QuestRow("party", 1, "OrganizeParty", 1, {}, "cans_small", "small_box")});
    ThisPanelOpenLootbox* panel = world().FindObjectOfType<ThisPanelOpenLootbox>(true);
    ASSERT_TRUE(panel && panel->popup && panel->collectBtn);
    Static_Managers::ManagerEventsAlcohol()->PartyStarted.Invoke();
    const int cans = income->currentCans;
    ASSERT_TRUE(quests->GetRewardForQuest(*quests->CurrentQuest(QuestType::OrganizeParty)));
    // At least 50, not exactly 50, because the lootbox collected along with the reward may add
    // cans of its own.
    EXPECT_GE(income->currentCans, cans + 50) << "credited at once";
    // The first pass shows the rewards, the second the lootbox. Both take two taps before the
    // collect button can be expected.
    for (int opening = 0; opening < 2; ++opening) {
        headless.RunFor(1);
        ASSERT_TRUE(panel->popup->IsActiveSelf()) << opening;
        world().input.Press(0, {270, 500});
        headless.Step();
        world().input.Release(0);
        headless.RunFor(1);
        world().input.Press(0, {270, 500});
        headless.Step();
        world().input.Release(0);
        headless.RunFor(1.5);
        ASSERT_TRUE(panel->collectBtn->gameObject().IsActiveInHierarchy()) << opening;
        panel->collectBtn->onClick.Invoke();
        headless.RunFor(2);
    }
    // After the second collection nothing is left to play, so the panel must be closed and its
    // hold on the camera released.
    EXPECT_FALSE(panel->popup->IsActiveSelf());
    EXPECT_FALSE(camera->locker.Holds(CameraLocker::LockType::POPUP, panel));
}

}  // namespace
