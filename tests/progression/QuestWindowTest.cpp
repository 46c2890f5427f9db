/*
 * Drives the quest window and its badge through their own buttons in the main scene and checks
 * what ends up on screen. A test usually swaps in its own quests with Remake, moves their progress
 * by raising game events, and then calls Open. Cards and Order read the live children of the
 * window's parent transform, so the order of siblings is the order being asserted. Checks that
 * follow an opening or closing first let frames run, except where a tap during the closing is the
 * point.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/camera/ManagerCamera.h"
#include "framework/events/ResourceGameEvent.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerEventsAlcohol.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progression/quests/GroupRewardView.h"
#include "progression/quests/QuestButtonView.h"
#include "progression/quests/QuestWindowView.h"
#include "progression/quests/SingleQuestView.h"
#include "progression/quests/SingleRewardView.h"
#include "tests/progression/QuestScene.h"

namespace {

using questtest::QuestRow;
using Room = Rooms::Room;

// The quest window and badge of the main scene, on quests each test sets.
class QuestWindowTest : public questtest::QuestSceneTest {
protected:
    // The base SetUp comes first because both lookups need its world. A failed assertion here
    // keeps the test body from running, so the bodies use window and badge without checking them.
    void SetUp() override {
        QuestSceneTest::SetUp();
        window = world().FindObjectOfType<QuestWindowView>(true);
        badge = world().FindObjectOfType<QuestButtonView>(true);
        ASSERT_TRUE(window && badge);
    }
    // The window's cards made again for the test's quests, as at start-up.
    void Remake(nlohmann::json rows) {
        UseQuests(std::move(rows));
        // Destroyed cards stay among the children until a frame has run. The step before
        // CreateViews lets them go, so the old and new cards do not stand side by side.
        for (platform::Transform* card : window->m_questViewParent->transform().Children()) world().Destroy(&card->gameObject());
        headless.Step();
        window->CreateViews();
    }
    std::vector<SingleQuestView*> Cards() const {
        std::vector<SingleQuestView*> cards;
        // A card already being destroyed is skipped, so an index into the result counts just the
        // cards that remain. Take the list again after a collect, because positions shift.
        for (platform::Transform* card : window->m_questViewParent->transform().Children())
            if (!card->gameObject().IsDestroying()) cards.push_back(card->gameObject().GetComponent<SingleQuestView>());
        return cards;
    }
    // A card without a quest gives "-", so it shows up in a failed comparison instead of being
    // dereferenced.
    std::vector<std::string> Order() const {
        std::vector<std::string> ids;
        for (SingleQuestView* card : Cards()) ids.push_back(card->ShownQuest() ? card->ShownQuest()->Id() : "-");
        return ids;
    }
    void Open() {
        window->m_openButton->onClick.Invoke();
        headless.StepFrames(30);
    }
    // The lock is looked up by type and holder together, so a popup lock held by something else
    // does not count as the window's.
    bool Locked() const { return camera->locker.Holds(CameraLocker::LockType::POPUP, window); }
    // Each call adds one step to an OrganizeParty quest: Party(3) on a goal of 5 shows as 3/5.
    void Party(int times) {
        for (int i = 0; i < times; ++i) Static_Managers::ManagerEventsAlcohol()->PartyStarted.Invoke();
    }

    QuestWindowView* window = nullptr;
    QuestButtonView* badge = nullptr;
};

TEST_F(QuestWindowTest, OpensClosesAndOpensAgainByEveryWayItCloses) {
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"the close button", [&] { window->m_closeButton->onClick.Invoke(); }},
        {"the backlight", [&] { window->m_backlightButton->onClick.Invoke(); }},
        {"the back key", [&] { world().input.KeyDown(platform::Key::Escape); }},
    };
    // Two rounds of three ways make six cycles in one scene, so anything one way of closing leaves
    // behind meets the next opening.
    for (int round = 0; round < 2; ++round)
        for (const auto& [way, close] : ways) {
            Open();
            EXPECT_TRUE(window->IsOpen()) << way;
            EXPECT_TRUE(Locked()) << way;
            close();
            headless.StepFrames(30);
            EXPECT_FALSE(window->IsOpen()) << way;
            EXPECT_FALSE(Locked()) << way << ": its lock goes with it";
        }
}

TEST_F(QuestWindowTest, FinishedCardsComeFirstThenTheRestInTheKindsOrder) {
    // The rows stand in a different order from the expected one, with fire first, so passing the
    // table order through would fail.
    Remake({QuestRow("fire", 1, "PutOutFire", 1), QuestRow("scrap", 1, "GetResource", 5, {{"resource", "scrap"}}),
            QuestRow("yard", 1, "Build", 5, {{"buildingType", "production_0"}}),
            QuestRow("pay", 1, "PayResource", 5, {{"resource", "can"}})});
    // Constructing the event is what reports it; the variable is not used again. The 7 scrap
    // exceed the goal of 5, which finishes this quest alone.
    ResourceGameEvent gain("scrap", 7, 7);
    Open();
    EXPECT_EQ(Order(), (std::vector<std::string>{"scrap", "yard", "pay", "fire"}));
    // A negative amount is a payment, so -5 cans fill the goal of 5 of the pay quest. The window
    // is then closed and opened again before the order is read.
    ResourceGameEvent pay("can", -5, 0);
    window->CloseWindow();
    headless.StepFrames(30);
    Open();
    // Before the payment yard stood ahead of pay; now pay is finished and passes it, but stays
    // behind scrap, whose kind comes earlier.
    EXPECT_EQ(Order(), (std::vector<std::string>{"scrap", "pay", "yard", "fire"})) << "both finished, in the kinds' order";
}

TEST_F(QuestWindowTest, ACardShowsItsProgressAndAFinishedOneStaysUnfoldedWithItsCollectButton) {
    // The scrap quest carries two rewards in one comma-separated text and a lootbox in the next
    // argument. The party quest has a goal of 5 and is left unfinished.
    Remake({QuestRow("scrap", 1, "GetResource", 5, {{"resource", "scrap"}}, "cans_small,scrap_pile", "small_box"),
            QuestRow("party", 1, "OrganizeParty", 5)});
    Party(3);
    ResourceGameEvent gain("scrap", 7, 7);
    Open();
    ASSERT_EQ(Order(), (std::vector<std::string>{"scrap", "party"}));
    SingleQuestView& done = *Cards()[0];
    SingleQuestView& going = *Cards()[1];
    // 7 scrap were gained for a goal of 5: both the text and the slider stop at the goal.
    EXPECT_EQ(done.m_progress->GetText(), "5/5");
    EXPECT_FLOAT_EQ(done.m_slider->GetValue(), 1);
    EXPECT_TRUE(done.m_checkmark->IsActiveSelf());
    EXPECT_TRUE(done.m_collectButton->IsInteractable());
    done.m_closeButton->onClick.Invoke();
    EXPECT_TRUE(done.m_openedGroup->IsActiveSelf()) << "a finished card does not fold";

    EXPECT_EQ(going.m_progress->GetText(), "3/5");
    // 3 of 5 parties give 3 / 5 = 0.6 on the slider.
    EXPECT_FLOAT_EQ(going.m_slider->GetValue(), 0.6f);
    EXPECT_FALSE(going.m_checkmark->IsActiveSelf());
    EXPECT_FALSE(going.m_collectButton->IsInteractable());
    EXPECT_FALSE(going.m_openedGroup->IsActiveSelf());
    going.m_openButton->onClick.Invoke();
    EXPECT_TRUE(going.m_openedGroup->IsActiveSelf());

    // Two rewards with their amounts, then the lootbox.
    std::vector<std::string> tiles;
    // The tiles are read in child order, so the comparison below also fixes the order in which
    // rewards are laid out.
    for (platform::Transform* tile : done.m_groupRewardView->m_parent->transform().Children()) {
        const SingleRewardView* view = tile->gameObject().GetComponent<SingleRewardView>();
        tiles.push_back(view->m_rewardName->GetText() + " " + view->m_rewardCount->GetText());
    }
    EXPECT_EQ(tiles, (std::vector<std::string>{"Cans x50", "Scrap x40", "Small box x1"}));
}

TEST_F(QuestWindowTest, CollectingTurnsTheCardIntoTheNextQuestOrRemovesItAndTheBadgeFollows) {
    // party1 and party2 are of the same kind with steps 1 and 2, so party2 has no card until
    // party1 is collected.
    Remake({QuestRow("party1", 1, "OrganizeParty", 1, {}, "cans_small"), QuestRow("party2", 2, "OrganizeParty", 1),
            QuestRow("yard", 1, "Build", 4, {{"buildingType", "production_0"}})});
    headless.Step();
    // The view is refreshed by hand only for this starting state. The later badge checks follow
    // the events and taps without such a call.
    badge->UpdateView();
    EXPECT_FALSE(badge->m_questCountBackground->IsActiveSelf());
    EXPECT_EQ(badge->m_questCount->GetText(), "0");

    Party(1);
    EXPECT_TRUE(badge->m_questCountBackground->IsActiveSelf());
    EXPECT_EQ(badge->m_questCount->GetText(), "1");
    EXPECT_TRUE(badge->AnimationIsOn());
    Open();
    ASSERT_EQ(Order(), (std::vector<std::string>{"party1", "yard"}));
    const int cans = income->currentCans;
    Cards()[0]->m_collectButton->onClick.Invoke();
    EXPECT_EQ(income->currentCans, cans + 50);
    // party2 starts at zero: the party that finished party1 does not count for it. As an
    // unfinished quest it sorts behind yard, and the badge falls back to 0.
    EXPECT_EQ(Order(), (std::vector<std::string>{"yard", "party2"})) << "the next quest, sorted in";
    EXPECT_EQ(badge->m_questCount->GetText(), "0");
    EXPECT_FALSE(badge->m_questCountBackground->IsActiveSelf());

    Party(1);
    window->CloseWindow();
    headless.StepFrames(30);
    Open();
    ASSERT_EQ(Order(), (std::vector<std::string>{"party2", "yard"}));
    Cards()[0]->m_collectButton->onClick.Invoke();
    Cards()[0]->m_collectButton->onClick.Invoke();  // the card is going: nothing more is paid
    // The removed card needs a frame to leave before the order is read.
    headless.Step();
    EXPECT_EQ(Order(), std::vector<std::string>{"yard"}) << "the chain is done";
    EXPECT_EQ(income->currentCans, cans + 50);
    // The badge's animation is given three seconds to end before it is checked to be off.
    headless.RunFor(3);
    EXPECT_FALSE(badge->AnimationIsOn());
    EXPECT_FALSE(badge->m_questFinishedIndicatior->IsActiveSelf());
}

TEST_F(QuestWindowTest, ACollectTapWhileTheWindowClosesDoesNothing) {
    Remake({QuestRow("party1", 1, "OrganizeParty", 1, {}, "cans_small")});
    Party(1);
    Open();
    const int cans = income->currentCans;
    window->CloseWindow();
    // No frame has run since CloseWindow, so the card and its button are still there to be tapped.
    Cards()[0]->m_collectButton->onClick.Invoke();
    EXPECT_EQ(income->currentCans, cans);
    // The finished quest is still waiting to be collected, so the refused tap does not cost the
    // player the reward.
    EXPECT_EQ(Waiting(), 1);
}

}  // namespace
