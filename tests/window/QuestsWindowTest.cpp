#include <gtest/gtest.h>

#include "framework/camera/ManagerCamera.h"
#include "framework/registries/Static_Managers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/lootbox/ThisPanelOpenLootbox.h"
#include "progression/quests/QuestButtonView.h"
#include "progression/quests/QuestManager.h"
#include "progression/quests/QuestWindowView.h"
#include "progression/quests/SingleQuestView.h"
#include "tests/window/MainSceneWindowTest.h"

using namespace platform;

namespace {

// The game's main scene in a real window, on the shipped quests: a scrapyard finishes the first
// Build quest, the badge counts it, the window shows it first and collecting it pays, plays its
// reward in the opening panel and shows the next one; the window closes by its button, beside it and by the back key, and opens again.
class QuestsWindowTest : public testsupport::MainSceneWindowTest {
protected:
    void SetUp() override {
        MainSceneWindowTest::SetUp();
        if (IsSkipped()) return;
        window = world().FindObjectOfType<QuestWindowView>(true);
        badge = world().FindObjectOfType<QuestButtonView>(true);
        ASSERT_TRUE(window && badge && income && Static_Managers::QuestManager());
    }
    SingleQuestView* FirstCard() const {
        for (Transform* card : window->m_questViewParent->transform().Children())
            if (!card->gameObject().IsDestroying()) return card->gameObject().GetComponent<SingleQuestView>();
        return nullptr;
    }
    void OpenByTap() {
        Tap(Middle(window->m_openButton->gameObject()));
        ASSERT_TRUE(PlayUntil([&] { return window->IsOpen(); }, 2));
    }

    QuestWindowView* window = nullptr;
    QuestButtonView* badge = nullptr;
};

TEST_F(QuestsWindowTest, AFinishedQuestIsCountedShownFirstCollectedAndFollowedByTheNext) {
    BuildRoom(Rooms::Room::production_0, 3, 1);
    Play(1);
    Save("quests-badge.png");
    EXPECT_TRUE(badge->m_questCountBackground->IsActiveSelf());
    EXPECT_EQ(badge->m_questCount->GetText(), "1");

    OpenByTap();
    Save("quests-window.png");
    SingleQuestView* card = FirstCard();
    ASSERT_TRUE(card && card->ShownQuest());
    EXPECT_EQ(card->ShownQuest()->Id(), "build_scrapyard_1");
    EXPECT_EQ(card->m_progress->GetText(), "1/1");
    const int cans = income->currentCans;
    Tap(Middle(card->m_collectButton->gameObject()));
    EXPECT_EQ(income->currentCans, cans + 50) << "credited at once";
    // The reward plays in the opening panel over the window, until its Collect.
    ThisPanelOpenLootbox* opening = world().FindObjectOfType<ThisPanelOpenLootbox>(true);
    ASSERT_TRUE(opening && opening->popup && opening->collectBtn);
    EXPECT_TRUE(opening->popup->IsActiveSelf());
    Play(3.5);
    Save("quests-reward.png");
    for (int i = 0; i < 6 && opening->popup->IsActiveSelf(); ++i) {
        if (opening->collectBtn->gameObject().IsActiveInHierarchy()) Tap(Middle(opening->collectBtn->gameObject()));
        else Play(1);
    }
    ASSERT_FALSE(opening->popup->IsActiveSelf());
    Save("quests-collected.png");
    EXPECT_TRUE(window->IsOpen()) << "the window stays open under it";
    ASSERT_TRUE(FirstCard()->ShownQuest());
    EXPECT_EQ(FirstCard()->ShownQuest()->Id(), "build_bedroom_1");
    EXPECT_EQ(badge->m_questCount->GetText(), "0");

    // Every way out, twice; the camera's lock goes with the window each time.
    for (int round = 0; round < 2; ++round) {
        Tap(Middle(window->m_closeButton->gameObject()));
        EXPECT_TRUE(PlayUntil([&] { return !window->IsOpen(); }, 2));
        OpenByTap();
        Tap({20, 900});  // beside the box, on the backlight
        EXPECT_TRUE(PlayUntil([&] { return !window->IsOpen(); }, 2));
        OpenByTap();
        world().input.KeyDown(Key::Escape);
        EXPECT_TRUE(PlayUntil([&] { return !window->IsOpen(); }, 2));
        EXPECT_FALSE(camera->locker.Holds(CameraLocker::LockType::POPUP, window));
        OpenByTap();
        Tap(Middle(window->m_closeButton->gameObject()));
        EXPECT_TRUE(PlayUntil([&] { return !window->IsOpen(); }, 2));
    }
    EXPECT_TRUE(camera->locker.IsUnlocked());
}

}  // namespace
