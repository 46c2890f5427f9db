/*
 * Takes one hobo working in a scrapyard through revival, permanent death, quitting and being kept.
 * After each outcome the tests compare the separate records of him, which have to agree: the
 * shelter's list, the room's occupants, his place in the room and the head count. The fixture's
 * helpers look these up afresh on each call, so they can be asked before and after a change.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/HoboFighter.h"
#include "hobos/ThisHuman.h"
#include "platform/nav/NavMeshAgent.h"
#include "shelter/ThisRoomPlace.h"
#include "tests/production/ProductionTestWorld.h"

namespace {

using namespace productiontest;

// What the revive and wanna-quit popups do to a hobo working in a scrapyard.
class HoboFateTest : public ProductionTest {
public:
    // The hobo's initializer uses room, which works because room is declared before hobo; members
    // are initialised in the order of their declaration.
    HoboFateTest() : room(&Build(3, 0, Room::production_0)), hobo(&Worker(*room, 2)) { headless.Step(); }

    bool Filed() const {
        return std::ranges::any_of(humans->humansInShelter(), [this](const auto& h) { return h.Get() == &hobo->gameObject(); });
    }
    bool Occupant() const {
        return std::ranges::any_of(room->people(), [this](const auto& h) { return h.Get() == &hobo->gameObject(); });
    }
    // Gives null when no place in the room is his, which is how the tests see that his place was
    // freed.
    ThisRoomPlace::RoomPlace* Place() const {
        return room->gameObject().GetComponent<ThisRoomPlace>()->FindPlaceOf(hobo->gameObject());
    }

    ThisRoom* room;
    ThisHuman* hobo;
};

TEST_F(HoboFateTest, ARevivedHoboIsWholeAgainAndBackAtHisPlace) {
    ASSERT_TRUE(Filed());
    auto& fighter = hobo->gameObject().AddComponent<HoboFighter>();
    hobo->hpCurrent(0);
    ASSERT_FALSE(hobo->isAlive);
    fighter.IsAlive(false);
    // Cleared so that the destination found later can only have been set again by
    // HumanRessurect().
    hobo->workDestination.Reset();
    hobo->HumanRessurect();
    EXPECT_TRUE(hobo->isAlive);
    EXPECT_FLOAT_EQ(hobo->hpCurrent(), hobo->hpMax());
    // A hobo may have no agent here; the check then doesn't apply.
    if (hobo->agent) {
        EXPECT_TRUE(hobo->agent->IsEnabled());
    }
    ASSERT_NE(Place(), nullptr);
    EXPECT_EQ(hobo->workDestination.Get(), Place()->place.Get()) << "his place again";
    EXPECT_TRUE(Occupant());
    EXPECT_TRUE(fighter.IsAlive()) << "he fights again";
}

// Given up dead or let go alive, he leaves his room, its place and every list, and the count follows.
TEST_F(HoboFateTest, AHoboGivenUpOrLetGoLeavesTheShelter) {
    for (const bool dead : {true, false}) {
        SCOPED_TRACE(dead ? "given up" : "let go");
        const int before = income->currentHumansCount;
        if (dead) {
            hobo->hpCurrent(0);
            hobo->HumandDieForever();
        } else {
            hobo->PerformQuitting();
            hobo->HumanQuitForever();
            EXPECT_TRUE(hobo->goAway()) << "he walks out";
            EXPECT_FALSE(hobo->GetHoboWannaQuit());
        }
        EXPECT_FALSE(Occupant());
        EXPECT_EQ(Place(), nullptr);
        EXPECT_FALSE(Filed());
        EXPECT_EQ(income->currentHumansCount, before - 1);
        // The reference turns false once its object is destroyed, so it can be asked after the
        // frame in which a raw pointer might already dangle.
        platform::Ref<ThisHuman> gone = hobo;
        headless.Step();
        EXPECT_EQ(static_cast<bool>(gone), !dead) << "only the dead one is destroyed";
        // The dead hobo is gone, so the second pass needs a new worker in the same room; the head
        // count is read again at its start.
        if (dead) hobo = &Worker(*room, 2);
        headless.Step();
    }
}

TEST_F(HoboFateTest, AKeptHoboStopsQuittingWhereHeStood) {
    hobo->PerformQuitting();
    ASSERT_TRUE(hobo->GetHoboWannaQuit());
    // A position away from his place, so that x = 7 afterwards shows he was put back there.
    hobo->lastPosition = {7, 1, 0};
    hobo->HumanStopWannaQuit();
    EXPECT_FALSE(hobo->GetHoboWannaQuit());
    EXPECT_EQ(hobo->transform().GetPosition().x, 7);
    EXPECT_TRUE(Occupant());
    EXPECT_TRUE(Filed());
}

}  // namespace
