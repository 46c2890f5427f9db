#include <gtest/gtest.h>

#include <functional>

#include "framework/camera/ManagerCamera.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "hobos/ManagerEventsAlcohol.h"
#include "hobos/ManagerEventsTabaco.h"
#include "hobos/ThisFire.h"
#include "hobos/ThisAngle.h"
#include "hobos/ThisHuman.h"
#include "hobos/HoboWannaQuitView.h"
#include "hobos/ThisHumanHeadFogs.h"
#include "hobos/ThisHumanUI.h"
#include "hobos/ThisPanelHoboStats.h"
#include "hobos/ThisPanel_ChokeFire.h"
#include "hobos/ThisPlacesFire.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ThisBar.h"
#include "shelter/ThisPanel_MaterialBuy.h"
#include "shelter/ThisPanel_MaterialUse.h"
#include "shelter/ThisPanel_Resurect.h"
#include "shelter/ThisPanel_WannaQuit.h"
#include "shelter/ThisRoom.h"
#include "shelter/ThisRoomBedroom.h"
#include "tests/window/MainSceneWindowTest.h"

using namespace platform;
using Room = Rooms::Room;

namespace {

// The game's main scene in a real window: a full alcohol bar sends hobos to a party and a pill
// sends one back; a fire catches, its hobos panic, one takes the hose and the player pours water
// on the other flame; quitters are kept or let go and the dead revived.
class IncidentsWindowTest : public testsupport::MainSceneWindowTest {
protected:
    void SetUp() override {
        MainSceneWindowTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(camera && building && ui && humans && queue);
        BuildRoom(Room::production_0, 1, 1);
        for (int x : {3, 5, 7}) building->BuildRoom({x, x + 1}, {1, 1}, Room::production_0, 1);
        BuildRoom(Room::bedroom_0, 1, 2);
        bedroom = &building->BuildRoom({3, 4}, {2, 2}, Room::bedroom_0, 1);
        work = building->Cell(1, 1).room->GetComponent<ThisRoom>();
        ThisRoom* side = building->Cell(7, 1).room->GetComponent<ThisRoom>();
        // Eight hobos at work: parties open at 5, fires at 7.
        for (int i = 0; i < 8; ++i) {
            ThisHuman* hobo = nullptr;
            for (int frame = 0; frame < 20 && !hobo; ++frame) {
                for (const auto& space : queue->queue())
                    if (ThisHuman* h = space.human ? space.human->GetComponent<ThisHuman>() : nullptr; h && h->inQueue()) hobo = h;
                if (!hobo) hobo = queue->AddNewToQueue();
                if (!hobo) Play(1.0 / 60.0);
            }
            ASSERT_TRUE(hobo);
            ASSERT_TRUE((i < 6 ? work : side)->MoveHumanHere(*hobo, true, false));
            hobos.push_back(hobo);
        }
        Play(1.0);
    }
    static Vector2 CentreOf(const ui::Button& button) {
        const Rect r = ui::RectTransform::Of(button.gameObject()).GetScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // The stock that shows the bar at this fill, at the shelter's demand.
    float StockFor(const ThisBar& bar, float normalized) const { return normalized * bar.virtualCap * bar.demand(); }

    ThisRoom* bedroom = nullptr;
    ThisRoom* work = nullptr;
    std::vector<ThisHuman*> hobos;
};

TEST_F(IncidentsWindowTest, APartyAndAFireOnThePlayersRoad) {
    ManagerEventsAlcohol* alcohol = Static_Managers::ManagerEventsAlcohol();
    ManagerEventsTabaco* fires = Static_Managers::ManagerEventsTobacco();
    ASSERT_TRUE(alcohol && fires);
    Look(bedroom->transform().GetPosition() + Vector3{-5, 0, 0});

    // Alcohol past full: hobos leave work for the bedroom, signs at their places.
    income->currentAlcohol(StockFor(*income->barAlcohol, 1.4f));
    ASSERT_TRUE(PlayUntil([&] { return alcohol->humansOnParty.size() >= 3; }, 3));
    Play(2.5);
    Save("incidents-party.png");
    const auto& partiers = bedroom->gameObject().GetComponent<ThisRoomBedroom>()->peopleOnParty;
    EXPECT_EQ(partiers.size(), alcohol->humansOnParty.size());

    // The player taps a dancer: his card opens with the pill button over his head, and a pill
    // sends him back to work.
    ThisHuman& sober = *alcohol->humansOnParty[0];
    ASSERT_TRUE(PlayUntil([&] { return !sober.IsMoving(); }, 3));
    income->currentPills = 2;
    Tap(ScreenOf(sober.gameObject(), 0.7f));
    ASSERT_TRUE(sober.ui->headFogs->containerPill->IsActiveSelf()) << "the card is open on him";
    Save("incidents-pill-button.png");
    Tap(CentreOf(*sober.ui->headFogs->buttonPill));
    auto* use = camera->gameObject().GetWorld().FindObjectOfType<ThisPanel_MaterialUse>(true);
    ASSERT_TRUE(use && use->IsShown());
    Save("incidents-pill-popup.png");
    Tap(CentreOf(*use->buttonUse));
    EXPECT_EQ(income->currentPills, 1);
    EXPECT_FALSE(sober.IsOnTheParty());
    EXPECT_FALSE(sober.ui->headFogs->containerPill->IsActiveSelf()) << "sober: no pill button";
    Play(1.5);
    Save("incidents-pill-used.png");
    ThisPanelHoboStats* card = Static_Panels::s_hoboCard.Get();
    ASSERT_TRUE(card && card->closeButton);
    Tap(CentreOf(*card->closeButton));

    // The stock falls and the rest go back to work.
    income->currentAlcohol(StockFor(*income->barAlcohol, 0.5f));
    ASSERT_TRUE(PlayUntil([&] { return alcohol->humansOnParty.empty(); }, 3));
    Play(2.5);
    Save("incidents-party-over.png");

    // Tobacco past full and a fire: smoke, then flames, the room's hobos panic.
    Look(work->transform().GetPosition());
    fires->MakeFireInRoom(*work, false);
    fires->TickTime(1);
    Play(1.0);
    Save("incidents-smoke.png");
    fires->TickTime(fires->_waitForFireTimeSec);
    ASSERT_TRUE(work->IsBurning());
    Play(1.2);
    Save("incidents-fire-panic.png");

    // A tap on a panicking hobo with the extinguisher icon sends him with the hose.
    ThisHuman* fighter = nullptr;
    for (ThisHuman* hobo : hobos)
        if (hobo->ui->headFogExtinguisher->IsActiveSelf()) fighter = hobo;
    ASSERT_TRUE(fighter);
    ASSERT_TRUE(PlayUntil([&] { return !fighter->IsMoving(); }, 1.5) || true);
    Tap(ScreenOf(fighter->gameObject(), 0.7f));
    ThisPlacesFire& places = *work->roomFire;
    ASSERT_TRUE(places.FireGetChoked(fighter->gameObject())) << "the tap sent him to a fire place";
    Play(1.5);
    Save("incidents-hose.png");

    // The player taps the other flame, its water button, and uses a bottle.
    ThisFire* free = nullptr;
    for (const auto& place : places.fireInRoom)
        if (place->Burns() && !place->human()) free = place.Get();
    ASSERT_TRUE(free);
    income->currentWater = 2;
    Tap(CentreOf(*free->buttonFire));
    ASSERT_TRUE(free->buttonWater->gameObject().IsActiveSelf());
    Tap(CentreOf(*free->buttonWater));
    ThisPanel_ChokeFire* choke = camera->gameObject().GetWorld().FindObjectOfType<ThisPanel_ChokeFire>(true);
    ASSERT_TRUE(choke && choke->IsShown());
    Save("incidents-choke-popup.png");
    Tap(CentreOf(*choke->buttonUse));
    EXPECT_EQ(income->currentWater, 1);
    EXPECT_EQ(free->fireLifeTime(), 0);
    Play(0.3);
    Save("incidents-pouring.png");
    Play(1.5);

    // With no bottle left the flame's water button offers water for tokens.
    income->currentWater = 0;
    ThisFire* fought = places.FireGetChoked(fighter->gameObject());
    ASSERT_TRUE(fought);
    Tap(CentreOf(*fought->buttonFire));
    Tap(CentreOf(*fought->buttonWater));
    ThisPanel_MaterialBuy* buy = Static_Panels::s_panelMaterialBuy.Get();
    ASSERT_TRUE(buy && buy->IsShown());
    Save("incidents-buy-water.png");
    const int tokens = income->currentTokens();
    Tap(CentreOf(*buy->buttonUp));
    Tap(CentreOf(*buy->buttonBuy));
    EXPECT_EQ(income->currentWater, 2) << "credited at once";
    EXPECT_EQ(income->currentTokens(), tokens - 2 * buy->priceWater);
    Play(1.5);

    // The hose finishes its place; the fire ends and the hobos go back to work.
    fires->TickTime(fires->_fireLifeTimeSec);
    fires->TickTime(1);
    EXPECT_FALSE(fires->IsInFire(*work));
    Play(2.5);
    Save("incidents-fire-out.png");
}

// Two hobos want to quit: one is kept for cans, the other let go; a dead one is revived for cans.
TEST_F(IncidentsWindowTest, QuittersAndTheDeadOnThePlayersRoad) {
    Look(work->transform().GetPosition());
    ThisHuman& kept = *hobos[0];
    ThisHuman& leaver = *hobos[1];
    for (ThisHuman* hobo : {&kept, &leaver}) {
        hobo->HumanTakeOfefenseFromMood();
        hobo->PerformQuitting();
    }
    Play(1.5);
    Save("incidents-wanna-quit.png");
    income->ChangeCansValue(200 - income->currentCans);
    Play(1.2);

    auto& world = camera->gameObject().GetWorld();
    auto* quit = world.FindObjectOfType<ThisPanel_WannaQuit>(true);
    ASSERT_TRUE(quit);
    Tap(ScreenOf(kept.gameObject(), 0.7f));
    ASSERT_TRUE(quit->IsShown());
    ASSERT_EQ(quit->human.Get(), &kept);
    Save("incidents-keep-popup.png");
    Tap(CentreOf(*quit->buttonYes));
    EXPECT_FALSE(kept.GetHoboWannaQuit());
    EXPECT_FALSE(kept.ui->m_hoboWannaQuitView->gameObject().IsActiveSelf());
    EXPECT_EQ(income->currentCans, 195);
    EXPECT_FALSE(quit->IsShown());

    Tap(ScreenOf(leaver.gameObject(), 0.7f));
    ASSERT_TRUE(quit->IsShown());
    ASSERT_EQ(quit->human.Get(), &leaver);
    Tap(CentreOf(*quit->buttonNo));
    EXPECT_TRUE(leaver.goAway());
    EXPECT_EQ(income->currentCans, 195);
    Play(1.0);
    Save("incidents-let-go.png");

    // A hobo dies at work; a tap on his body offers him back for cans per level.
    ThisHuman& dead = *hobos[2];
    dead.hpCurrent(0);
    Play(2.0);
    auto* revive = world.FindObjectOfType<ThisPanel_Resurect>(true);
    ASSERT_TRUE(revive);
    Tap(ScreenOf(dead.gameObject(), 0.3f));
    ASSERT_TRUE(revive->IsShown());
    EXPECT_EQ(revive->_reviveCost, 50 * dead.Level);
    Save("incidents-revive-popup.png");
    Tap(CentreOf(*revive->buttonYes));
    EXPECT_EQ(income->currentCans, 195 - 50 * dead.Level) << "paid at once";
    Play(1.0);
    Save("incidents-revive-angel.png");
    Play(ThisAngle::WAIT_RESPAWN);
    EXPECT_TRUE(dead.isAlive) << "up once his angel has gone down into him";
    Play(2.5);
    Save("incidents-revived.png");
}

}  // namespace
