#include <gtest/gtest.h>

#include <memory>

#include "framework/widgets/ThisButtonAdd.h"
#include "framework/registries/Static_Managers.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "progression/ManagerLootboxes.h"
#include "platform/ui/Image.h"
#include "progression/Rewards.h"
#include "progression/trash/ManagerTrashSearch.h"
#include "progression/trash/PanelTrash.h"
#include "progression/trash/TrashButton.h"
#include "progression/trash/TrashHandler.h"
#include "progression/trash/TrashImageDrag.h"
#include "progression/trash/TrashItemTooltip.h"
#include "shelter/ManagerIncome.h"
#include "tests/window/MainSceneWindowTest.h"

using namespace platform;

namespace {

// The game's main scene in a real window: the small can is sped up with tokens until it is ready,
// its board opens, a find is dragged into the backpack, the search times out and gets one more
// minute for a video, a collect-all fills the backpack to its limit, a further find is refused, and
// the backpack is taken: its cans are credited and the medium can counts down.
class TrashWindowTest : public testsupport::MainSceneWindowTest {
protected:
    void SetUp() override {
        MainSceneWindowTest::SetUp();
        if (IsSkipped()) return;
        tapSettle = 0.5;
        chain = Static_Managers::ManagerTrashSearch();
        ASSERT_TRUE(chain && income);
        for (const auto& button : chain->trashButtons)
            if (button && button->panelTrash) panel = button->panelTrash.Get();
        ASSERT_TRUE(panel);
    }
    TrashButton* Shown() const {
        for (const auto& button : chain->trashButtons)
            if (button && button->gameObject().IsActiveSelf()) return button.Get();
        return nullptr;
    }
    void Drag(Vector2 from, Vector2 to) {
        world().input.Press(0, from);
        Play(0.1);
        for (int step = 1; step <= 12; ++step) {
            world().input.MoveTo(0, from + (to - from) * (static_cast<float>(step) / 12));
            Play(1.0 / 60);
        }
        Play(0.1);
        world().input.Release(0);
        Play(0.7);
    }
    TrashHandler& Board() const { return *panel->trashHandler; }
    // The first find outside the backpack that shows on top at its middle: finds lie scattered,
    // may overlap, and a picture's clear pixels let a press through to the board under it.
    RewardImageDrag* GraspableFind() const {
        for (const auto& find : Board().AvailableRewards()) {
            if (!find || find->IsInBackpack) continue;
            const auto hits = ui::EventSystem::Current().RaycastAll(Middle(find->gameObject()));
            if (!hits.empty() && hits.front().gameObject.Get() == &find->gameObject()) return find.Get();
        }
        return nullptr;
    }

    ManagerTrashSearch* chain = nullptr;
    PanelTrash* panel = nullptr;
};

TEST_F(TrashWindowTest, ACanIsSearchedItsFindsGoIntoTheBackpackAndTheNextCanStarts) {
    TrashButton* small = Shown();
    ASSERT_TRUE(small);
    ASSERT_EQ(small->trashCanId, "small_can");
    EXPECT_EQ(small->timeText->GetText().substr(0, 7), "05min 0");
    Save("trash-counting.png");

    // Tokens speed it up: halved while above the last minute, then ready at once.
    for (int i = 0; i < 6 && small->TimeIsRunning(); ++i) {
        Tap(Middle(small->gameObject()));
        ASSERT_TRUE(small->buttonAdd->gameObject().IsActiveSelf());
        if (i == 0) Save("trash-speed-up.png");
        Tap(Middle(small->buttonAdd->gameObject()));
    }
    ASSERT_FALSE(small->TimeIsRunning());
    EXPECT_TRUE(small->notificationCircle->IsActiveSelf());
    Save("trash-ready.png");

    Tap(Middle(small->gameObject()));
    ASSERT_TRUE(panel->IsShown());
    TrashButton* medium = Shown();
    ASSERT_TRUE(medium);
    EXPECT_EQ(medium->trashCanId, "medium_can");
    // The draw may miss: a board with three finds at least, so that the limit of two shows.
    if (Board().AvailableRewards().size() < 3) {
        TrashHandler::RewardList rewards;
        for (float cans : {25.0f, 50.0f, 75.0f}) rewards.push_back(std::make_shared<Hobo::Rewards::ResourceReward>("can", cans));
        rewards.push_back(std::make_shared<Hobo::Rewards::ResourceReward>("water", 2));
        Board().FillUpContainer("small", 14, 2, rewards);
    }
    PlayUntil([&] { return panel->TimeLeft() <= 58.4f; }, 60);
    EXPECT_EQ(panel->timeText->GetText(), "00:58");
    Save("trash-board.png");
    const auto finds = Board().AvailableRewards();
    ASSERT_GE(finds.size(), 3u);
    GameObject& bag = Board().backpackContent->gameObject();

    // A held find shows its card; dropped on the backpack it goes in.
    RewardImageDrag* first = GraspableFind();
    ASSERT_TRUE(first);
    world().input.Press(0, Middle(first->gameObject()));
    Play(0.1);
    world().input.MoveTo(0, Middle(first->gameObject()) + Vector2{30, -30});
    Play(0.2);
    ASSERT_TRUE(TrashHandler::ItemTooltip->gameObject().IsActiveSelf());
    Save("trash-tooltip.png");
    world().input.Release(0);
    Play(0.7);
    Drag(Middle(first->gameObject()), Middle(bag));
    EXPECT_TRUE(first->IsInBackpack);
    EXPECT_EQ(Board().foundText->GetText(), "1");
    // Collect-all takes the finds in placement order.
    RewardImageDrag* next = nullptr;
    for (const auto& find : finds)
        if (find.Get() != first) {
            next = find.Get();
            break;
        }

    // Near the end it pulses and turns red; at 0 the time-out panel.
    PlayUntil([&] { return panel->TimeLeft() <= 4.5f; }, 60);
    EXPECT_GE(panel->PulseSpeed(), 1);
    Save("trash-warning.png");
    PlayUntil([&] { return !panel->TimeIsRunning(); }, 10);
    ASSERT_TRUE(panel->panelTrashTimeOut->IsActiveSelf());
    Save("trash-timeout.png");
    Tap(Middle(panel->buttonAddGetFreeMin->gameObject()));
    ASSERT_TRUE(PlayUntil([&] { return panel->TimeIsRunning(); }, 12)) << "the video's minute";
    EXPECT_FALSE(panel->panelTrashTimeOut->IsActiveSelf());
    EXPECT_GT(panel->TimeLeft(), 55);
    Save("trash-extra-minute.png");

    // Collect-all for a video: the backpack fills to its limit in placement order.
    Tap(Middle(panel->buttonAddCollectAll->gameObject()));
    ASSERT_TRUE(PlayUntil([&] { return Board().CollectedRewards().size() == 2u; }, 12));
    Play(0.5);
    Save("trash-collect-all.png");
    EXPECT_TRUE(next->IsInBackpack);
    // Full: a further find is refused and goes back.
    RewardImageDrag* refused = GraspableFind();
    ASSERT_TRUE(refused);
    Drag(Middle(refused->gameObject()), Middle(bag));
    EXPECT_FALSE(refused->IsInBackpack);
    EXPECT_EQ(Board().CollectedRewards().size(), 2u);
    Save("trash-full.png");

    const int cans = income->currentCans;
    float expected = 0;
    for (const auto& reward : Board().CollectedRewards())
        if (const auto* resource = dynamic_cast<const Hobo::Rewards::ResourceReward*>(reward.get());
            resource && resource->GetResourceId() == "can")
            expected += resource->value;
    GameObject* take = world().Find("ButtonTake");
    ASSERT_NE(take, nullptr);
    tapSettle = 0.2;
    Tap(Middle(*take));
    Play(0.3);
    Save("trash-drop.png");
    Play(2);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(income->currentCans, cans + static_cast<int>(expected)) << "the backpack's cans are credited";
    EXPECT_TRUE(Shown() == medium && medium->TimeIsRunning());
    EXPECT_EQ(medium->timeText->GetText().substr(0, 1), "1") << "about a quarter of an hour";
    EXPECT_EQ(medium->timeText->GetText().substr(2, 4), "min ");
    Save("trash-next-can.png");
}

}  // namespace
