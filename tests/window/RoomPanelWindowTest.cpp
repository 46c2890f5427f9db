/*
 * Plays through the room panel in the main scene: one test speeds up, upgrades and cuts the power
 * of a working scrapyard, the other destroys one and follows its refund. SetUp finds the panel and
 * the upgrade popup, and the helpers build the room, put a hobo to work and turn scene objects
 * into tap points. The first test is a single chain in which cans and tokens are set before each
 * purchase and checked after it, so its steps can't be reordered freely. Balances change at once
 * while texts and videos take time, which is why the length of each wait matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/registries/Static_Panels.h"
#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "framework/widgets/ThisButtonAdd.h"
#include "hobos/ManagerQueue.h"
#include "hobos/ThisHuman.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/ads/ManagerIronSource.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ManagerTokens.h"
#include "shelter/ThisCardBuild.h"
#include "shelter/ThisPanelDestroyBuilding.h"
#include "shelter/ThisPanelRoom.h"
#include "shelter/ThisPanelRoomUpgrade.h"
#include "shelter/ThisPanelRoomUpgradeButton.h"
#include "shelter/ThisRoom.h"
#include "shelter/ThisRoomProduction.h"
#include "tests/window/MainSceneWindowTest.h"

using namespace platform;
using Room = Rooms::Room;

namespace {

// The room panel of the game's own main scene in a real window: a scrapyard with the start
// queue's hobos at work, its tabs and time left, its speed-up, its upgrade and its destroy.
class RoomPanelWindowTest : public testsupport::MainSceneWindowTest {
protected:
    void SetUp() override {
        MainSceneWindowTest::SetUp();
        if (IsSkipped()) return;
        panel = Static_Panels::s_panelRoom.Get();
        ASSERT_TRUE(camera && building && ui && income && queue && panel);
        // Looked up only after the scene's own objects are known to exist; a failed assertion here
        // keeps the test body from running.
        popup = world().FindObjectOfType<ThisPanelRoomUpgrade>(true);
        ASSERT_NE(popup, nullptr);
    }

    // The cast is there because the lookup wants a mutable object; only its rectangle is read.
    // Unlike a search for a child button, this uses the very object it is given.
    static Vector2 CentreOf(const GameObject& o) {
        const Rect r = ui::RectTransform::Of(const_cast<GameObject&>(o)).GetScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // A scrapyard at (3, 0) with the first hobo of the queue at work.
    ThisRoom& WorkingScrapyard() {
        ThisRoom& room = BuildRoom(Room::production_0, 3, 0);
        // Empty places in the queue are skipped, and the loop stops after one hobo so that the
        // batch has a single worker. If nobody is waiting, the room is returned idle and the
        // caller's check for the time left fails.
        for (const auto& space : queue->queue())
            if (ThisHuman* human = space.human ? space.human->GetComponent<ThisHuman>() : nullptr) {
                EXPECT_TRUE(room.MoveHumanHere(*human, true, false));
                break;
            }
        Play(2.5);  // he walks to his place
        return room;
    }
    // The room's place on screen is worked out at the moment of the tap, and the wait gives the
    // panel time to open before the caller looks at it.
    void TapRoom(ThisRoom& room) {
        Tap(ScreenOf(room.gameObject()));
        Play(0.6);
    }
    // Recognises the button by its component among the direct children of the info panel, and
    // gives null when there is none, so callers check before tapping.
    GameObject* UpgradeButton() const {
        for (Transform* child : panel->infoPanel->transform().Children())
            if (child->gameObject().GetComponent<ThisPanelRoomUpgradeButton>()) return &child->gameObject();
        return nullptr;
    }

    ThisPanelRoom* panel = nullptr;
    ThisPanelRoomUpgrade* popup = nullptr;
};

TEST_F(RoomPanelWindowTest, TheProductionPanelSpeedsUpUpgradesAndClosesWithoutPower) {
    ThisRoom& scrapyard = WorkingScrapyard();
    auto& production = *scrapyard.gameObject().GetComponent<ThisRoomProduction>();
    Static_Managers::ManagerTokens()->finalSpeedUpInterval = 10;  // the short batch is halved, not finished
    income->currentTokens(1);
    TapRoom(scrapyard);
    ASSERT_TRUE(panel->IsShown());
    ASSERT_NE(panel->reloadTabTime.Get(), nullptr) << "a working room shows its time left";
    Save("room-panel-production.png");

    // One token pays the speed-up: half of what remains is done.
    const float before = production.completePrecent();
    Tap(CentreOf(panel->buttonAdd->gameObject()));
    EXPECT_EQ(income->currentTokens(), 0);
    // Half of the remainder is added: from 0.1 the batch goes to 0.1 + 0.9 / 2 = 0.55. The
    // tolerance leaves room for the work done during the tap.
    EXPECT_NEAR(production.completePrecent(), before + (1 - before) / 2, 0.02f);
    Save("room-panel-speedup-token.png");

    // Without tokens the simulated video pays, once it has been watched.
    Static_Managers::ManagerIronSource()->simulatedVideoSeconds = 1;
    // The token is spent by now, so the panel is set up again with a balance of zero before its
    // button is tried for the video.
    panel->DataSetUp();
    Play(0.5);
    ASSERT_TRUE(panel->buttonAdd->button->IsInteractable()) << "a video is ready";
    const float beforeVideo = production.completePrecent();
    Tap(CentreOf(panel->buttonAdd->gameObject()));
    Save("room-panel-speedup-video-playing.png");
    EXPECT_NEAR(production.completePrecent(), beforeVideo, 0.02f) << "nothing before the video ends";
    Play(1.5);
    // Only a lower bound, since the hobo keeps working while the video runs: from 0.6 the result
    // must exceed 0.78.
    EXPECT_GT(production.completePrecent(), beforeVideo + (1 - beforeVideo) / 2 - 0.02f);
    Save("room-panel-speedup-video.png");

    // The upgrade popup: 250 cans asked, 100 held, the shortfall shown in red with its tokens.
    income->currentCans = 100;
    income->currentTokens(5);
    panel->DataSetUp();
    Play(0.1);
    ASSERT_NE(UpgradeButton(), nullptr);
    Tap(CentreOf(*UpgradeButton()));
    ASSERT_TRUE(popup->IsShown());
    Play(0.4);
    Save("room-upgrade-popup-short.png");
    // The missing 150 cans times 0.02 make the 3 tokens on the button. Paying takes all 100 cans
    // and leaves 5 - 3 = 2 tokens, as checked after the upgrade.
    EXPECT_EQ(popup->upgradeButtonText->GetText(), "UPGRADE  <sprite name=\"token\">3") << "150 cans at 0.02";
    EXPECT_EQ(income->currentTokens(), 5) << "nothing is spent before the button";
    Tap(CentreOf(popup->upgradeButton->gameObject()));
    Play(0.8);
    EXPECT_FALSE(popup->IsShown());
    // Fetched from the cell again because the upgrade rebuilds the room; the references taken at
    // the start of the test are not used past this point.
    ThisRoom& upgraded = *building->Cell(3, 0).room->GetComponent<ThisRoom>();
    EXPECT_EQ(upgraded.lvl(), 2);
    EXPECT_EQ(income->currentCans, 0);
    EXPECT_EQ(income->currentTokens(), 2);
    EXPECT_TRUE(panel->IsShown()) << "the panel shows the rebuilt room";
    Save("room-upgraded.png");

    // Power goes: the panel closes at the next clock second.
    upgraded.electricity(false);
    // Longer than a second, so at least one clock second passes whenever the power went.
    Play(1.2);
    EXPECT_FALSE(panel->IsShown());
    Save("room-panel-no-power.png");
}

TEST_F(RoomPanelWindowTest, ADestroyRefundIsCountedUp) {
    ThisRoom& room = BuildRoom(Room::production_0, 3, 0);
    // BuildRoom leaves the card's count to the test, so it is raised here before the panel opens.
    // Children without a card and cards of other rooms are passed over.
    for (Transform* child : building->buildPanelCards->transform().Children())
        if (auto* card = child->gameObject().GetComponent<ThisCardBuild>(); card && card->roomId == Room::production_0)
            card->buildedRooms(card->buildedRooms() + 1);  // as if bought through the build panel
    Play(0.3);
    TapRoom(room);
    ASSERT_TRUE(panel->IsShown());
    ASSERT_TRUE(panel->buttonDestroy->gameObject().IsActiveSelf());
    const int cans = income->currentCans;
    income->currentTokens(1);
    Tap(CentreOf(panel->buttonDestroy->gameObject()));
    ThisPanelDestroyBuilding& destroy = *Static_Panels::s_panelDestroyBuilding;
    ASSERT_TRUE(destroy.gameObject().IsActiveSelf());
    // Asked for while the room still stands, and required to be above zero, as otherwise the
    // counter would have nothing to count.
    const float refund = building->WahtIsFinalBuildingDestroyReturn(Room::production_0);
    ASSERT_GT(refund, 0);
    // Shortened only for this last tap, so that the checks fall while the counter is still moving;
    // the earlier taps keep the usual pause.
    tapSettle = 0.05;
    Tap(CentreOf(destroy.buttonAdd->gameObject()));
    Play(0.3);
    Save("room-destroy-counting.png");
    // The cast drops any fraction of the refund: 62.5 would credit 62 cans.
    const int credited = cans + static_cast<int>(refund);
    EXPECT_EQ(income->currentCans, credited) << "credited at once";
    EXPECT_NE(income->textAmmountCans->GetText(), std::to_string(credited)) << "the counter is on its way";
    Play(1.0);
    Save("room-destroy-counted.png");
    EXPECT_EQ(income->textAmmountCans->GetText(), std::to_string(credited));
}

}  // namespace
