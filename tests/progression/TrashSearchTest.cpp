/*
 * Checks how a chain of searchable trash cans counts down, opens its board, fills a backpack and
 * pays the player. Two tests call static helpers directly; the others load the real main scene
 * with a clock the test moves. A scene test makes the shown can ready, opens the board, deals
 * finds of known worth, drags them with pointer events, and compares the income manager's cans
 * with a count taken beforehand. Pointers into the scene last until the next reload, which has to
 * look them up again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/clock/ManagerTime.h"
#include "framework/registries/Static_Managers.h"
#include "framework/save/ManagerSaveLoad.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Image.h"
#include "progression/ManagerLootboxes.h"
#include "progression/Rewards.h"
#include "progression/trash/ManagerTrashSearch.h"
#include "progression/trash/PanelTrash.h"
#include "progression/trash/TrashCan.h"
#include "progression/trash/TrashButton.h"
#include "progression/trash/TrashHandler.h"
#include "progression/trash/TrashImageDrag.h"
#include "progression/trash/TrashItemTooltip.h"
#include "services/notifications/MobileNotificationsManager.h"
#include "shelter/ManagerIncome.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/MainSceneFixture.h"

namespace {

TEST(TrashTexts, CountdownsAndQuantities) {
    // Fractions are cut, not rounded, and negatives count as zero. From an hour up the seconds are
    // dropped: 3725 s is 1 h, 2 min and 5 s, shown as "01h 02min". Hours may pass two digits.
    const std::vector<std::pair<float, std::string>> cans = {
        {3725, "01h 02min"}, {59.5f, "00min 59s"}, {0, "00min 00s"}, {-3, "00min 00s"}, {360000, "100h 00min"}, {309, "05min 09s"}};
    for (const auto& [seconds, text] : cans) EXPECT_EQ(TrashButton::TimeText(seconds), text) << seconds;
    // The separator follows the whole second, not the fraction: 59.5 and 58.5 share a fraction,
    // yet 59 shows a space and 58 a colon.
    const std::vector<std::pair<float, std::string>> search = {{59.5f, "00 59"}, {58.5f, "00:58"}, {60, "01:00"}, {0, "00:00"}};
    for (const auto& [seconds, text] : search) EXPECT_EQ(PanelTrash::CountdownText(seconds), text) << seconds;
    EXPECT_EQ(Hobo::Rewards::AmountText(5), "x5");
    EXPECT_EQ(Hobo::Rewards::AmountText(2.5f), "x2.5");
}

// Every drawn find gets a point of its own, whatever the trash around it.
TEST(TrashBoard, EveryFindHasAPointOnTheBoard) {
    struct Case {
        int finds, trash;
        std::vector<int> points;
    };
    // With 4 finds and 9 trash there are 13 points, and steps of 3 end on 9. With 5 finds and 2
    // trash there is no room to spread out, so the finds sit side by side. No finds gives an empty
    // list.
    const std::vector<Case> cases = {
        {3, 10, {0, 3, 6}}, {0, 5, {}}, {5, 2, {0, 1, 2, 3, 4}}, {4, 9, {0, 3, 6, 9}}, {1, 0, {0}}, {2, 2, {0, 2}}, {6, 0, {0, 1, 2, 3, 4, 5}}};
    for (const Case& c : cases) {
        const std::vector<int> points = TrashHandler::RewardPoints(c.finds, c.trash);
        EXPECT_EQ(points, c.points) << c.finds << " finds, " << c.trash << " trash";
        for (int p : points) EXPECT_LT(p, c.finds + c.trash);
    }
}

// The game's own main scene: the chain on the HUD and the search popup.
class TrashSearchTest : public testsupport::MainSceneFixture<testsupport::WorldTest> {
protected:
    void SetUp() override {
        EnterTheMainScene();
        // A few frames run first so that the scene can settle before its managers are looked up.
        headless.StepFrames(5);
        FindManagers();
        Find();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use both
        // pointers unchecked.
        ASSERT_TRUE(chain && income);
    }
    void Find() {
        chain = Static_Managers::ManagerTrashSearch();
        // Cleared before the early return, so a scene without a chain cannot leave a panel from
        // the previous scene behind.
        panel = nullptr;
        if (!chain) return;
        for (const auto& button : chain->trashButtons)
            if (button && button->panelTrash) panel = button->panelTrash.Get();
    }
    // Null when no can or more than one is active, so a test that asserts on the result also
    // checks that exactly one is on the HUD.
    TrashButton* Shown() const {
        TrashButton* shown = nullptr;
        int count = 0;
        for (const auto& button : chain->trashButtons)
            if (button && button->gameObject().IsActiveSelf()) shown = button.Get(), ++count;
        return count == 1 ? shown : nullptr;
    }
    // The shown can made ready and tapped: the board opens.
    void OpenShownCan() {
        // Held in a local because opening the board moves the chain on, after which Shown() gives
        // the next can.
        TrashButton* can = Shown();
        ASSERT_TRUE(can);
        can->DecreaseTimeToSearchTrash();  // within the final interval or not, run it to 0
        while (can->TimeIsRunning()) can->DecreaseTimeToSearchTrash();
        // With no time left this call acts as the tap that opens the board; it needs the data row
        // of the same can.
        can->SpeedUpTime(*Static_Managers::ManagerLootboxes()->trashCansData->GetRow(can->trashCanId));
        headless.StepFrames(2);
        ASSERT_TRUE(panel && panel->IsShown());
    }
    // The board's finds as the scene drew them: replaced by known rewards for crediting checks.
    TrashHandler& Board() { return *panel->trashHandler; }
    // The screen point of an element's middle, with the interface laid out as a drawn frame has it.
    platform::ui::PointerEventData At(const platform::GameObject& o) const {
        // The layout is brought up to date before the rectangle is read, or the point could come
        // from an element's earlier place.
        if (platform::ui::Canvas* canvas = platform::ui::Canvas::RootFor(o)) canvas->UpdateLayout();
        platform::ui::PointerEventData data;
        const platform::Rect r = platform::ui::RectTransform::Of(const_cast<platform::GameObject&>(o)).GetScreenRect();
        data.position = {r.x + r.width / 2, r.y + r.height / 2};
        return data;
    }
    // Press, drag, release, in the order a finger gives them. The target's point is worked out
    // after the press, and the release happens there, so that is where the find is dropped.
    void Drop(RewardImageDrag& find, const platform::GameObject& onto) {
        auto data = At(find.gameObject());
        find.OnPointerDown(data);
        data = At(onto);
        find.OnDrag(data);
        find.OnPointerUp(data);
    }
    // A board of cans finds only, each worth its own count, so what is credited can be read.
    void OpenWithCans(int finds, int limit) {
        OpenShownCan();
        TrashHandler::RewardList rewards;
        // Worths are powers of two, 1, 2, 4, 8, so a sum names its finds: a gain of 5 can only be
        // finds 0 and 2.
        for (int i = 0; i < finds; ++i) rewards.push_back(std::make_shared<Hobo::Rewards::ResourceReward>("can", 1 << i));
        Board().FillUpContainer("small", 6, limit, rewards);
        headless.RunFor(0.5);  // the popup has scaled in
        // Counted after the opening, so only what the board credits shows up in Gained().
        cansBefore = income->currentCans;
    }
    int Gained() const { return income->currentCans - cansBefore; }
    // Saved, closed for `away` seconds, loaded again.
    void Reload(double away = 0) {
        // The focus loss writes the save, so it must come before the clock moves: the time away
        // then lies between save and load. cansBefore is left alone, so Gained() still works
        // across the reload.
        world().SendFocus(false);
        headless.clock().Advance(away);
        world().LoadScene("MainGame");
        headless.StepFrames(3);
        FindManagers();
        Find();
    }

    ManagerTrashSearch* chain = nullptr;
    PanelTrash* panel = nullptr;
    int cansBefore = 0;
};

TEST_F(TrashSearchTest, ANewGameCountsDownTheSmallCanThenTheBoardOpensAndTheNextCanStarts) {
    TrashButton* small = Shown();
    ASSERT_TRUE(small);
    EXPECT_EQ(small->trashCanId, "small_can");
    EXPECT_TRUE(small->TimeIsRunning());
    EXPECT_NEAR(small->TimeLeft(), 309, 1);
    // Only the minutes are compared, since the seconds have already begun to run.
    EXPECT_EQ(small->timeText->GetText().substr(0, 6), "05min ");
    // One second more than the can's 309. Running out only makes the can ready; the board waits
    // for the call below.
    headless.RunFor(310, 0.25);
    EXPECT_FALSE(small->TimeIsRunning());
    EXPECT_TRUE(small->notificationCircle->IsActiveSelf()) << "ready";
    small->SpeedUpTime(*Static_Managers::ManagerLootboxes()->trashCansData->GetRow("small_can"));
    headless.StepFrames(2);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(Board().AvailableRewards().size(), small->Data().Rewards.size());
    TrashButton* medium = Shown();
    ASSERT_TRUE(medium);
    EXPECT_EQ(medium->trashCanId, "medium_can");
    // The next can starts its own full time as soon as the board opens, not when it closes.
    EXPECT_NEAR(medium->TimeLeft(), 900, 1);
    EXPECT_EQ(chain->CurrentTrashCanId, "medium_can");
}

TEST_F(TrashSearchTest, TheBackpackTakesFindsUpToItsLimitAndTheCloseCreditsThemAtOnce) {
    OpenWithCans(4, 2);
    // A copy, so the indices keep naming the same finds whatever the drops do to the board's own
    // list.
    const auto finds = Board().AvailableRewards();
    ASSERT_EQ(finds.size(), 4u);
    const platform::GameObject& bag = Board().backpackContent->gameObject();
    Drop(*finds[2], bag);
    Drop(*finds[0], bag);
    Drop(*finds[1], bag);  // over the limit
    EXPECT_EQ(Board().CollectedRewards().size(), 2u);
    EXPECT_TRUE(finds[2]->IsInBackpack && finds[0]->IsInBackpack);
    EXPECT_FALSE(finds[1]->IsInBackpack);
    EXPECT_EQ(Board().foundText->GetText(), "2");
    EXPECT_EQ(Gained(), 0) << "nothing is the player's before the close";
    panel->PanelClose();
    // Find 2 is worth 4 and find 0 is worth 1; the refused find 1 would have added 2.
    EXPECT_EQ(Gained(), 4 + 1) << "credited when the close begins";
    // A second close while the first is still playing must not pay again.
    panel->PanelClose();
    headless.RunFor(2);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(Gained(), 5) << "once";
}

TEST_F(TrashSearchTest, CollectAllFillsTheBackpackInPlacementOrderAndAClosingMidJumpLandsThem) {
    OpenWithCans(4, 3);
    const auto finds = Board().AvailableRewards();
    // Find 1 takes one of the three places first, leaving two for the collect-all, which go to
    // finds 0 and 2.
    Drop(*finds[1], Board().backpackContent->gameObject());
    Board().CollectAllRewards();
    headless.StepFrames(3);  // the first jump is under way
    // Closing now must count finds that are still to land, or the player would lose what was
    // already on its way.
    panel->PanelClose();
    EXPECT_TRUE(finds[0]->IsInBackpack && finds[1]->IsInBackpack && finds[2]->IsInBackpack);
    EXPECT_FALSE(finds[3]->IsInBackpack);
    EXPECT_EQ(Gained(), 2 + 1 + 4) << "the one in the bag and the next two in placement order";
    headless.RunFor(2);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(Gained(), 7);
}

// Leaving the game with the board open, by a focus loss (the game may be ended in the background)
// or a quit, credits the backpack before the save; the search plays on with those finds held.
TEST_F(TrashSearchTest, LeavingWithTheBoardOpenKeepsTheBackpack) {
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"focus lost", [this] { world().SendFocus(false); }},
        {"quit", [this] { world().FindObjectOfType<ManagerSaveLoad>()->OnQuit(); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        // Each round opens the chain's next can and takes a new baseline, so the two ways of
        // leaving don't add up.
        OpenWithCans(3, 2);
        const auto finds = Board().AvailableRewards();
        Drop(*finds[2], Board().backpackContent->gameObject());
        leave();
        EXPECT_EQ(Gained(), 4);
        ASSERT_TRUE(panel->IsShown()) << "the search goes on";
        // Dragging a paid find back to the can has to fail, or its 4 cans would be kept while its
        // place in the bag came free.
        Drop(*finds[2], Board().CurrentCan()->gameObject());
        EXPECT_TRUE(finds[2]->IsInBackpack) << "a credited find stays in the bag";
        Drop(*finds[0], Board().backpackContent->gameObject());
        leave();
        // The second leave adds only find 0's 1 can; find 2 was paid the first time.
        EXPECT_EQ(Gained(), 4 + 1);
        Drop(*finds[1], Board().backpackContent->gameObject());  // the bag is full
        panel->PanelClose();
        headless.RunFor(2);
        EXPECT_EQ(Gained(), 5) << "nothing twice";
    }
    // What a focus loss credited is in the file it wrote.
    OpenWithCans(2, 2);
    Drop(*Board().AvailableRewards()[1], Board().backpackContent->gameObject());
    Reload();
    // Find 1 is worth 2. The count is read from the reloaded income manager against the baseline
    // from before the save.
    EXPECT_EQ(Gained(), 2);
}

TEST_F(TrashSearchTest, TheTimeOutOffersAMinuteAndTheCountdownPulsesNearTheEnd) {
    OpenShownCan();
    EXPECT_EQ(panel->PulseSpeed(), 0);
    // Stops with about 10.5 s left, just inside the pulsing range; the 11 s run below then passes
    // zero.
    headless.RunFor(panel->TimeLeft() - 10.5f, 0.25);
    EXPECT_GE(panel->PulseSpeed(), 1) << "pulsing from 11 s";
    headless.RunFor(11, 0.25);
    EXPECT_FALSE(panel->TimeIsRunning());
    EXPECT_TRUE(panel->panelTrashTimeOut->IsActiveSelf());
    EXPECT_FALSE(panel->uiToHide.front()->IsActiveSelf());
}

TEST_F(TrashSearchTest, TheChainComesBackFromTheSaveOnTheSameDayAndStartsAgainOnTheNext) {
    OpenShownCan();
    panel->PanelClose();
    headless.RunFor(1);
    ASSERT_EQ(Shown()->trashCanId, "medium_can");
    const float left = Shown()->TimeLeft();
    Reload();
    ASSERT_TRUE(chain && Shown());
    EXPECT_EQ(Shown()->trashCanId, "medium_can");
    // The tolerance covers the frames that run around the save and the load.
    EXPECT_NEAR(Shown()->TimeLeft(), left, 3);

    // The next local day: the small can with its full time.
    Reload(86400);
    ASSERT_TRUE(chain && Shown());
    EXPECT_EQ(Shown()->trashCanId, "small_can");
    EXPECT_NEAR(Shown()->TimeLeft(), 309, 1);
}

TEST_F(TrashSearchTest, AnUnknownSavedCanFallsBackToTheSmallCan) {
    chain->Restore(std::string("golden_can"), 12, ManagerTime::Now(), ManagerTrashSearch::LocalNow());
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Shown()->trashCanId, "small_can");
    // The saved 12 s belonged to the unknown can, so they are dropped and the small can gets its
    // full 309.
    EXPECT_NEAR(Shown()->TimeLeft(), 309, 1);
    EXPECT_TRUE(headless.log().ContainsError("golden_can"));
    chain->Restore(std::nullopt, 40, ManagerTime::Now(), ManagerTrashSearch::LocalNow());
    EXPECT_NEAR(Shown()->TimeLeft(), 40, 1) << "a missing id is the small can's, with its saved time";
}

TEST_F(TrashSearchTest, ASaveCallsThePlayerBackForTheNextCanButNotForTheOneThatWaitsForMidnight) {
    const auto trashCall = [] {
        const MobileNotificationsManager* phone = Static_Managers::MobileNotificationsManager();
        std::optional<float> seconds;
        for (const auto& pending : phone ? phone->Pending() : std::vector<MobileNotificationsManager::Notification>{})
            if (pending.type == MobileNotificationType::TrashCanReady) seconds = pending.seconds;
        return seconds;
    };
    // Without this, a missing manager would make trashCall() empty and the last check would pass
    // without testing anything.
    ASSERT_TRUE(Static_Managers::MobileNotificationsManager());
    world().SendFocus(false);
    ASSERT_TRUE(trashCall());
    EXPECT_NEAR(*trashCall(), Shown()->TimeLeft(), 1);

    // Clears the call planned by the first save, which could otherwise be mistaken for one made by
    // the second.
    MobileNotificationsManager::CancelAllNotifications();
    const char* waiting = ManagerTrashSearch::CanId(ManagerTrashSearch::TrashCanId::CooldownCan);
    chain->Restore(std::string(waiting), 500, ManagerTime::Now(), ManagerTrashSearch::LocalNow());
    ASSERT_EQ(Shown()->trashCanId, waiting);
    world().SendFocus(false);
    EXPECT_FALSE(trashCall());
}

}  // namespace
