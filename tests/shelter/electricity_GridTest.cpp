// Building, upgrading, merging and destroying rooms keep the rationing lists right.

#include <gtest/gtest.h>

#include "tests/shelter/electricity_TestWorld.h"

namespace {

using electricitytest::ShutdownTable;
using Room = Rooms::Room;
using Objects = std::vector<const platform::GameObject*>;

// Fixture with three kinds of room that can be switched off and two, transport_0 and production_0,
// entered with -1, which stay out of the rationing: they are not counted, and turning them off
// does nothing.
class ElectricityGrid : public electricitytest::ElectricityTest {
protected:
    void SetUp() override {
        Start(ShutdownTable({{"production_1", 0, 0},
                             {"production_2", 1, 0},
                             {"bedroom_0", 2, 0},
                             {"transport_0", -1, 0},
                             {"production_0", -1, 0}}));
    }
    void TurnOff(ThisRoom& room) { electricity->RoomTurnOff(room.gameObject()); }
};

TEST_F(ElectricityGrid, NewRoomsJoinPoweredAndOnlySwitchableKindsCount) {
    ThisRoom& still = Build(3, 0, Room::production_1);
    Build(5, 0, Room::production_0);
    Lift(1);
    ThisRoom& dorm = Build(1, 1, Room::bedroom_0);
    // These are still and dorm; the production_0 room and the lift stand on the grid but add
    // nothing.
    EXPECT_EQ(electricity->allSwitchableRoomsCount, 2);
    EXPECT_EQ(Powered(Room::production_1), Objects{&still.gameObject()});
    EXPECT_EQ(Powered(Room::bedroom_0), Objects{&dorm.gameObject()});
    EXPECT_FALSE(electricity->roomsDict.contains(Room::production_0));
    ExpectConsistent();
}

TEST_F(ElectricityGrid, AnUpgradedRoomKeepsItsPlaceAmongTheSwitchedOffRooms) {
    ThisRoom& first = Build(3, 0, Room::production_1);
    ThisRoom& middle = Build(5, 0, Room::production_2);
    ThisRoom& last = Build(7, 0, Room::production_1, 2);
    TurnOff(first);
    TurnOff(middle);
    TurnOff(last);
    EXPECT_EQ(electricity->GetTurnOffRoomIndex(middle.gameObject()), 1);

    ThisRoom& upgraded = Upgrade(middle);
    // Already true before StepFrame, while the old room object still exists: the successor takes
    // index 1 during the upgrade. Going to the end of the list would change which room gets its
    // power back first.
    EXPECT_EQ(Off(), (Objects{&first.gameObject(), &upgraded.gameObject(), &last.gameObject()}));
    EXPECT_FALSE(upgraded.electricity());
    EXPECT_EQ(upgraded.lvl(), 2);
    StepFrame();  // the old room goes
    ExpectConsistent();

    ThisRoom& powered = Build(9, 0, Room::production_2);
    ThisRoom& poweredUp = Upgrade(powered);
    EXPECT_TRUE(poweredUp.electricity());
    EXPECT_EQ(electricity->GetTurnOffRoomIndex(poweredUp.gameObject()), -1);
    EXPECT_EQ(Powered(Room::production_2), Objects{&poweredUp.gameObject()});
    StepFrame();
    ExpectConsistent();

    // Back on last off first, the successor in the place of the room it replaced.
    income->currentScrap(1000);
    // With ample scrap each decision switches one room on: the last one first, then the upgraded
    // room, which leaves the first one off.
    electricity->MakeRoomOnOffDecision();
    electricity->MakeRoomOnOffDecision();
    EXPECT_EQ(Off(), Objects{&first.gameObject()});
    EXPECT_TRUE(upgraded.electricity());
}

TEST_F(ElectricityGrid, AMergedRoomTakesTheLeftRoomsPowerAndPlace) {
    ThisRoom& other = Build(3, 0, Room::production_2);
    ThisRoom& left = Build(5, 0, Room::production_1);
    TurnOff(left);
    TurnOff(other);
    ThisRoom& merged = Build(7, 0, Room::production_1);  // joins the room left of it
    ASSERT_EQ(merged.size(), 2);
    // A new room alone would join powered and be absent from the switched-off list. Merged, it
    // takes the left room's state and its index 0, ahead of the other room.
    EXPECT_FALSE(merged.electricity());
    EXPECT_EQ(Off(), (Objects{&merged.gameObject(), &other.gameObject()}));
    StepFrame();
    ExpectConsistent();

    // A powered left room gives a powered merge, whatever the upgraded part was.
    Lift(1);
    ThisRoom& powered = Build(1, 1, Room::production_2);
    ThisRoom& offRight = Build(3, 1, Room::production_2, 2);
    TurnOff(offRight);
    ThisRoom& poweredUp = Upgrade(powered);  // level 2 beside the level-2 room: no merge from the right
    ASSERT_EQ(poweredUp.size(), 1);
    ThisRoom& upgradedRight = Upgrade(offRight);
    EXPECT_FALSE(upgradedRight.electricity()) << "level 3 beside level 2: no merge, the power handed on";
    StepFrame();
    ExpectConsistent();
    // The other room and the merged one on the lower floor, and the two upgraded rooms above.
    EXPECT_EQ(electricity->allSwitchableRoomsCount, 4);
}

TEST_F(ElectricityGrid, AnUpgradeThatMergesKeepsOneRoomInTheLeftRoomsPlace) {
    ThisRoom& left = Build(3, 0, Room::production_1, 2);
    ThisRoom& right = Build(5, 0, Room::production_1, 1);
    TurnOff(right);
    TurnOff(left);
    ThisRoom& merged = Upgrade(right);  // level 2 now, beside the level-2 room on its left
    ASSERT_EQ(merged.size(), 2);
    // Right was switched off first, at index 0, and left second, at index 1. The two entries
    // shrink to one for the merged room, and the count falls from 2 to 1.
    EXPECT_EQ(Off(), Objects{&merged.gameObject()});
    EXPECT_FALSE(merged.electricity());
    StepFrame();
    ExpectConsistent();
    EXPECT_EQ(electricity->allSwitchableRoomsCount, 1);
}

TEST_F(ElectricityGrid, DestroyedRoomsLeaveRationingAndTheirPiecesComeBackPowered) {
    Lift(1);
    ThisRoom& dorm = Build(1, 1, Room::bedroom_0);
    ThisRoom& still = Build(3, 0, Room::production_1);
    Build(5, 0, Room::production_1);
    Build(7, 0, Room::production_1);  // the three merge into one room of size 3
    // Looked up again, because merging makes a new room object and the references from Build no
    // longer name the room on the grid.
    ThisRoom& big = *RoomAt(3, 0);
    ASSERT_EQ(big.size(), 3);
    ASSERT_NE(&big, &still);
    TurnOff(dorm);
    TurnOff(big);
    EXPECT_EQ(electricity->allSwitchableRoomsCount, 2);

    grid().DestroyRoom(dorm);
    EXPECT_EQ(Off(), Objects{&big.gameObject()});
    EXPECT_EQ(electricity->allSwitchableRoomsCount, 1);
    StepFrame();
    ExpectConsistent();

    grid().DestroyRoom(big);  // rebuilt in two pieces that merge again: one new powered room of size 2
    // The pieces are new rooms, so they start powered and do not inherit the switched-off state of
    // the room they came from.
    EXPECT_TRUE(Off().empty());
    EXPECT_EQ(RoomAt(3, 0)->size(), 2);
    EXPECT_EQ(electricity->allSwitchableRoomsCount, 1);
    EXPECT_TRUE(RoomAt(3, 0)->electricity());
    StepFrame();
    ExpectConsistent();

    ThisRoom& lift = *RoomAt(0, 1);
    grid().DestroyLift(lift);
    EXPECT_EQ(electricity->allSwitchableRoomsCount, 1) << "lifts are not rationed";
    // Leaving twice counts once.
    ThisRoom& piece = *RoomAt(3, 0);
    // The second call must find the room gone and leave the count at 0; otherwise it would end at
    // -1.
    electricity->RoomRemoveDestroyed(piece.gameObject());
    electricity->RoomRemoveDestroyed(piece.gameObject());
    EXPECT_EQ(electricity->allSwitchableRoomsCount, 0);
}

TEST_F(ElectricityGrid, SwitchingOffAtLoadTakesOnlyPoweredRationedRooms) {
    Lift(1);
    ThisRoom& still = Build(3, 0, Room::production_1);
    ThisRoom& scrapyard = Build(5, 0, Room::production_0);
    // Only the first of these four calls has an effect: the second finds the room already off, the
    // third names a kind outside the rationing, and the fourth a lift.
    TurnOff(still);
    TurnOff(still);  // named twice
    TurnOff(scrapyard);
    TurnOff(*RoomAt(0, 1));
    EXPECT_EQ(Off(), Objects{&still.gameObject()});
    EXPECT_TRUE(scrapyard.electricity());
    ExpectConsistent();
}

}  // namespace
