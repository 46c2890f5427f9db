// Which room goes off when, and which comes back on.

#include <gtest/gtest.h>

#include "tests/shelter/electricity_TestWorld.h"

namespace {

using electricitytest::ElectricityTest;
using electricitytest::ShutdownTable;
using Room = Rooms::Room;

// A and B alternate, so that no two neighbours merge; four level-1 rooms use 2 scrap a minute.
class FourRooms : public ElectricityTest {
protected:
    void SetUp() override {
        // Both kinds get an order from 0 up, which makes them switchable; the count of 4 below
        // depends on that.
        Start(ShutdownTable({{"production_1", 0, 0}, {"production_2", 1, 0}}));
        // The remainder of x by 4 picks the kind: 3 and 7 leave 3 and become production_1, 5 and 9
        // leave 1 and become production_2.
        for (int x : {3, 5, 7, 9}) rooms4.push_back(&Build(x, 0, x % 4 == 3 ? Room::production_1 : Room::production_2));
        income->UpdateAllUsageAndDemand();
        // The stocks and targets in the tests of this fixture are worked out from this demand and
        // this count. A fatal failure here keeps the test body from running on other numbers.
        ASSERT_FLOAT_EQ(income->demandScrapPerM, 2);
        ASSERT_EQ(electricity->allSwitchableRoomsCount, 4);
    }
    // Takes one decision and returns the length of the switched-off list, so a row of calls reads
    // as the steps of rationing.
    int OffAfterDecision() {
        electricity->MakeRoomOnOffDecision();
        return static_cast<int>(electricity->roomsOff.size());
    }
    std::vector<ThisRoom*> rooms4;
};

TEST_F(ElectricityTest, TheShippedTablesSetTheShutdownOrder) {
    ContentDataTable shipped = content.Table("roomNames");
    Start(shipped);
    electricity->settings = &content.Table("electricitySettings");
    // The manager has already started once inside Start, so this second OnCreate must replace its
    // lists. The exact comparison of indexRooms would fail if the kinds were appended again.
    electricity->OnCreate();
    EXPECT_FLOAT_EQ(electricity->turnOffRoomsStartRatio, 0.5f);
    EXPECT_EQ(electricity->indexRooms,
              (std::vector<Room>{Room::production_1, Room::school_0, Room::bedroom_0, Room::school_1,
                                 Room::production_4, Room::school_2, Room::warehouse_0, Room::school_3,
                                 Room::production_3, Room::school_4, Room::destilery_0, Room::production_2}));
    // Lifts always have power, and the scrapyard must keep making the scrap that ends rationing.
    EXPECT_EQ(electricity->noSwitchableRooms, (std::vector<Room>{Room::transport_0, Room::production_0}));
    EXPECT_FALSE(electricity->IsRoomSwitchable(Room::production_0));
    EXPECT_TRUE(electricity->IsRoomSwitchable(Room::bedroom_0));
    EXPECT_EQ(electricity->roomsDict.size(), electricity->indexRooms.size());
}

TEST_F(ElectricityTest, ABadShutdownTableFailsWhenTheManagerStarts) {
    // A valid table lets the manager start with the scene; the bad ones are then swapped in by
    // pointer and OnCreate is called by hand, where the exception can be caught.
    Start(ShutdownTable({{"production_1", 0, 0}}));
    const struct {
        const char* what;
        ContentDataTable table;
    } cases[] = {
        {"a gap in the order", ShutdownTable({{"production_1", 0, 0}, {"production_2", 2, 0}})},
        {"an order not starting at 0", ShutdownTable({{"production_1", 1, 0}})},
        {"a row naming no kind", ShutdownTable({{"production_9", 0, 0}})},
        {"a negative bestShutDown", ShutdownTable({{"production_1", 0, -1}})},
    };
    for (const auto& c : cases) {
        electricity->roomNames = &c.table;
        EXPECT_THROW(electricity->OnCreate(), std::runtime_error) << c.what;
    }
    // With the valid table back in place, the missing settings are the one cause left for the
    // exception.
    electricity->roomNames = &shutdown;
    electricity->settings = nullptr;
    EXPECT_THROW(electricity->OnCreate(), std::runtime_error) << "no settings";
}

TEST_F(ElectricityTest, ARoomOfASwitchableKindWithoutARowFailsWhenAdded) {
    // A row with order -1 marks its kind as not switchable, so the lift can be added. bedroom_0
    // has no row at all, and adding such a room throws.
    Start(ShutdownTable({{"production_1", 0, 0}, {"transport_0", -1, 0}}));
    EXPECT_NO_THROW(Lift(1));
    EXPECT_THROW(Build(3, 0, Room::bedroom_0), std::runtime_error);
}

TEST_F(FourRooms, TheTargetFollowsTheStockBelowTheStartLevel) {
    // Rationing starts at marginValueRatio 10 x demand 2 x ratio 0.5 = a stock of 10.
    const struct {
        float stock;
        int target;
    } cases[] = {{0, 4}, {3, 3}, {5, 2}, {7, 2}, {9, 1}, {10, 0}, {12, 0}, {40, 0}};
    // The targets fit 4 rooms x (1 - stock / 10), rounded up: a stock of 3 gives 2.8 and so 3, 7
    // gives 1.2 and so 2, 9 gives 0.4 and so 1. From 10 on the target stays 0 and does not go
    // negative.
    for (const auto& c : cases) {
        income->currentScrap(c.stock);
        EXPECT_EQ(electricity->GetRoomsCountToBeTurnedOff(), c.target) << "stock " << c.stock;
    }
    bar->demand(0);  // the bar reads -1 without demand
    // Measured in minutes of demand the start level is 5, so a reading of -1 gives 4 x (1 + 1/5) =
    // 4.8, rounded up to 5. The target may exceed the number of rooms, and a decision has to cope
    // with that.
    EXPECT_EQ(electricity->GetRoomsCountToBeTurnedOff(), 5);
    electricity->allSwitchableRoomsCount = 0;
    EXPECT_EQ(electricity->GetRoomsCountToBeTurnedOff(), 0);
}

TEST_F(FourRooms, EachDecisionSwitchesAtMostOneRoomTowardTheTarget) {
    income->currentScrap(0);
    EXPECT_EQ(OffAfterDecision(), 1);
    EXPECT_EQ(OffAfterDecision(), 2);
    EXPECT_EQ(OffAfterDecision(), 3);
    EXPECT_EQ(OffAfterDecision(), 4);
    EXPECT_EQ(OffAfterDecision(), 4) << "every switchable room is off";
    EXPECT_FALSE(electricity->RoomNextTurnOff()) << "nothing powered is left to switch off";
    ExpectConsistent();

    income->currentScrap(5);  // target 2
    // Four are off and two should be, so two decisions bring one room back each and the third
    // changes nothing.
    EXPECT_EQ(OffAfterDecision(), 3);
    EXPECT_EQ(OffAfterDecision(), 2);
    EXPECT_EQ(OffAfterDecision(), 2);

    income->currentScrap(15);  // above the start level, still in the bar's low zone
    EXPECT_EQ(OffAfterDecision(), 1);
    income->currentScrap(0);
    income->usageLocked = true;  // a tutorial step: only switching back on
    // The empty stock still asks for rooms to go off. The lock turns the decision round: the one
    // room that was off comes back, and the next call leaves the list empty.
    EXPECT_EQ(OffAfterDecision(), 0);
    EXPECT_EQ(OffAfterDecision(), 0);
    income->usageLocked = false;
    EXPECT_EQ(OffAfterDecision(), 1);
    income->currentScrap(25);  // out of the low zone (20): back on whatever the target
    EXPECT_EQ(OffAfterDecision(), 0);
    ExpectConsistent();
    for (ThisRoom* room : rooms4) EXPECT_TRUE(room->electricity());
}

TEST_F(FourRooms, ALongGapStillSwitchesOneRoomPerTickAndTheyComeBackLastOffFirst) {
    income->currentScrap(0);
    // The length of the gap must not multiply the decisions: one Tick call switches one room,
    // whether it covers a month or a second.
    income->Tick(30 * 24 * 3600.0f);  // a month closed
    ASSERT_EQ(electricity->roomsOff.size(), 1u);
    income->Tick(1);
    income->Tick(1);
    // Off returns a copy, which keeps the full order for comparison while the manager's own list
    // shrinks below.
    const std::vector<const platform::GameObject*> wentOff = Off();
    ASSERT_EQ(wentOff.size(), 3u);
    EXPECT_NEAR(income->usageScrapPerM, 0.5f, 1e-6) << "usage recomputed after the decision";
    ExpectConsistent();

    income->currentScrap(1000);
    // The unsigned index is tested before it is lowered, so the body sees 2, 1, 0 and the loop
    // ends without running below zero. After the tick for i, the first i rooms must still be off
    // in their old order.
    for (std::size_t i = wentOff.size(); i-- > 0;) {
        income->Tick(1);
        EXPECT_EQ(Off(), std::vector<const platform::GameObject*>(wentOff.begin(), wentOff.begin() + i));
        EXPECT_TRUE(wentOff[i]->GetComponent<ThisRoom>()->electricity());
    }
    EXPECT_NEAR(income->usageScrapPerM, 2.0f, 1e-6);
    ExpectConsistent();
}

TEST_F(ElectricityTest, KindsGoOffInTurnStartingWithTheSecondAndComeBackLastFirst) {
    Start(ShutdownTable({{"production_1", 0, 0}, {"production_2", 1, 0}, {"bedroom_0", 2, 0}}));
    ThisRoom& a = Build(3, 0, Room::production_1);
    ThisRoom& b = Build(5, 0, Room::production_2);
    ThisRoom& c = Build(7, 0, Room::bedroom_0);
    income->currentScrap(0);
    // The turn starts at order 1 and wraps round: b, then c, then a, which has order 0. Coming
    // back follows the switched-off list from its end, so a returns first.
    for (int i = 0; i < 3; ++i) electricity->MakeRoomOnOffDecision();
    EXPECT_EQ(Off(), (std::vector<const platform::GameObject*>{&b.gameObject(), &c.gameObject(), &a.gameObject()}));
    income->currentScrap(100);
    electricity->MakeRoomOnOffDecision();
    EXPECT_TRUE(a.electricity());
    EXPECT_EQ(Powered(Room::production_1), (std::vector<const platform::GameObject*>{&a.gameObject()}));
    EXPECT_FALSE(b.electricity());
    EXPECT_FALSE(c.electricity());
    ExpectConsistent();
}

TEST_F(ElectricityTest, BestShutDownSparesTheLargestScrapUsersOfAKind) {
    // Levels 1, 3 and 2 use 0.5, 0.75 and 0.625 scrap a minute.
    const struct {
        int best;
        // Sorted by usage the levels are 3, 2, 1, and bestShutDown is the position in that order.
        // A value of 5 lies past the end and falls back to the smallest user, level 1.
        int levelOff;
    } cases[] = {{0, 3}, {1, 2}, {2, 1}, {5, 1}};
    Start(ShutdownTable({{"production_1", 0, 0}}));
    Build(3, 0, Room::production_1, 1);
    // The building order 1, 3, 2 differs from the usage order, so picking simply the first or the
    // last room built would fail the first case.
    Build(5, 0, Room::production_1, 3);
    Build(7, 0, Room::production_1, 2);
    income->currentScrap(0);
    for (const auto& c : cases) {
        // The value is changed in the manager's map, so the next pick uses it without a new start.
        electricity->bestShutDowns[Room::production_1] = c.best;
        ASSERT_TRUE(electricity->RoomNextTurnOff());
        ASSERT_EQ(electricity->roomsOff.size(), 1u);
        EXPECT_EQ(electricity->roomsOff[0]->GetComponent<ThisRoom>()->lvl(), c.levelOff) << "bestShutDown " << c.best;
        // Switching the room back on gives the next case three powered rooms to choose from again.
        electricity->RoomNextTurnOn();
        ExpectConsistent();
    }
}

TEST_F(ElectricityTest, AnUnpoweredRoomUsesNoScrapAndShowsItsSign) {
    Start(ShutdownTable({{"production_1", 0, 0}}));
    ThisRoom& room = Build(3, 0, Room::production_1);
    ASSERT_TRUE(electricity->RoomNextTurnOff());
    EXPECT_FALSE(room.electricity());
    EXPECT_FLOAT_EQ(income->CalculateScrapUsageNow(room), 0);
    // The sign is found by its child name, and the same object is checked in both states.
    const platform::Transform* sign = room.transform().Find("Electricity");
    ASSERT_TRUE(sign);
    EXPECT_TRUE(sign->gameObject().IsActiveSelf());
    electricity->RoomNextTurnOn();
    EXPECT_FALSE(sign->gameObject().IsActiveSelf());
}

}  // namespace
