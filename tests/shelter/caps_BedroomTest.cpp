/*
 * Checks a bedroom's capacity and its effect on the shelter's hobo cap, on a small grid with
 * hand-made rows. Building, upgrading, merging and destroying go through the grid; the bedroom
 * recounts, and the total in income and the top bar text must follow. The shelter starts at 6, so
 * an expected total is 6 plus the caps of the standing bedrooms. References to rooms are replaced
 * after an upgrade or merge.
 */
#include <gtest/gtest.h>

#include "tests/shelter/caps_TestWorld.h"

namespace {

using capstest::CapsTest;
using Room = Rooms::Room;

using BedroomCaps = CapsTest;

// nextLvlCap is the same formula one level up: level 3 size 3 gives 4 × 2.25 × 3.75 = 33.75, so
// 34, and level 4 gives 50.625, so 51.
struct CapCase {
    int lvl;
    int size;
    int cap;
    int nextLvlCap;
};

// 4 × 1.5^(lvl - 1) × (size > 1 ? 1.25 × size : 1), halves to the even number.
TEST_F(BedroomCaps, CapFollowsLevelAndSize) {
    const CapCase cases[] = {
        {1, 1, 4, 6},   {2, 1, 6, 9},   {3, 1, 9, 14},   // 13.5 rounds up to the even 14
        {1, 2, 10, 15}, {2, 2, 15, 22}, {3, 2, 22, 34},  // 22.5 down to 22, 33.75 to 34
        {1, 3, 15, 22}, {2, 3, 22, 34}, {3, 3, 34, 51},
    };
    ThisRoom& room = Build(3, 0, Room::bedroom_0);
    ThisRoomBedroom& bedroom = BedroomOf(room);
    for (const CapCase& c : cases) {
        room.size(c.size);
        room.lvl(c.lvl);
        EXPECT_EQ(bedroom.cap, c.cap) << "level " << c.lvl << " size " << c.size;
        EXPECT_EQ(bedroom.nextLvlCap, c.nextLvlCap) << "level " << c.lvl << " size " << c.size;
        // Setting size or level recounts without a call from here and replaces the room's earlier
        // share: going from level 1 to 2 gives 6 + 6 = 12, not 16.
        EXPECT_FLOAT_EQ(income->currentHumanCap, static_cast<float>(6 + c.cap)) << "level " << c.lvl << " size " << c.size;
    }
}

TEST_F(BedroomCaps, HalvesRoundToEven) {
    ThisRoomBedroom& bedroom = BedroomOf(Build(3, 0, Room::bedroom_0));
    for (const auto& [base, cap] : {std::pair{2.5f, 2}, {3.5f, 4}, {4.5f, 4}}) {
        bedroom.baseCap = base;
        // At level 1 and size 1 both factors are 1, so cap is just the rounded base. Rounding
        // halves up would give 3, 4 and 5. The field is written directly, hence the explicit
        // recount.
        bedroom.CalculateCap();
        EXPECT_EQ(bedroom.cap, cap) << base;
    }
}

TEST_F(BedroomCaps, BuildingUpgradingAndDestroyingMoveTheShelterCap) {
    EXPECT_FLOAT_EQ(income->currentHumanCap, 6);
    EXPECT_EQ(TopBar(), "0 / 6");

    ThisRoom& first = Build(3, 0, Room::bedroom_0);
    EXPECT_FLOAT_EQ(income->currentHumanCap, 10);
    EXPECT_EQ(TopBar(), "0 / 10");

    // An upgrade puts a new room in place of the old one, so first must not be used from here on.
    ThisRoom& upgraded = Upgrade(first);
    EXPECT_EQ(BedroomOf(upgraded).cap, 6);
    EXPECT_FLOAT_EQ(income->currentHumanCap, 12) << "the replaced room counts no more";
    StepFrame();
    EXPECT_FLOAT_EQ(income->currentHumanCap, 12) << "nor once it is gone";

    // A level-1 neighbour does not merge with the level-2 room.
    ThisRoom& second = Build(5, 0, Room::bedroom_0);
    EXPECT_EQ(Row(0), "E*3 B2*2 B1*2 +*2");
    // 6 for the shelter, 6 for the level-2 room and 4 for the new one.
    EXPECT_FLOAT_EQ(income->currentHumanCap, 16);
    EXPECT_EQ(TopBar(), "0 / 16");

    grid().DestroyRoom(second);
    EXPECT_FLOAT_EQ(income->currentHumanCap, 12) << "at once, while the object waits for the end of the frame";
    EXPECT_EQ(TopBar(), "0 / 12");
    StepFrame();
    grid().DestroyRoom(upgraded);
    EXPECT_FLOAT_EQ(income->currentHumanCap, 6);
    EXPECT_EQ(TopBar(), "0 / 6");
}

TEST_F(BedroomCaps, TheCounterShowsTheHobosAgainstTheCap) {
    ThisRoom& bedroom = Build(3, 0, Room::bedroom_0);
    ThisRoom& scrap = Build(5, 0, Room::production_0);
    Worker(scrap, 2);
    Worker(bedroom, 1);
    // The counter is refreshed explicitly after the hobos are placed; the one in the bedroom and
    // the one in the scrap room both count.
    income->UpdateHumansCount();
    EXPECT_EQ(TopBar(), "2 / 10");
}

// Merging two level-1 bedrooms makes one of size 2, worth more than the two apart; destroying it
// steps it back to size 1.
TEST_F(BedroomCaps, MergeAndStepDown) {
    Build(3, 0, Room::bedroom_0);
    Build(5, 0, Room::bedroom_0);
    EXPECT_EQ(Row(0), "E*3 B1*4 +*2");
    // The merge may leave either built room behind, so the survivor is looked up by its cell.
    ThisRoom* merged = RoomAt(3, 0);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->size(), 2);
    // 4 × 1.25 × 2 = 10, against 4 + 4 = 8 for two separate rooms.
    EXPECT_EQ(BedroomOf(*merged).cap, 10);
    EXPECT_EQ(BedroomOf(*merged).nextLvlCap, 15);
    EXPECT_FLOAT_EQ(income->currentHumanCap, 16);
    StepFrame();
    EXPECT_FLOAT_EQ(income->currentHumanCap, 16);

    grid().DestroyRoom(*merged);
    EXPECT_EQ(Row(0), "E*3 B1*2 +*2");
    EXPECT_FLOAT_EQ(income->currentHumanCap, 10);
    EXPECT_EQ(TopBar(), "0 / 10");
}

TEST_F(BedroomCaps, PartyRoomFollowsTheRoomsCapacity) {
    ThisRoom& room = Build(3, 0, Room::bedroom_0);
    ThisRoomBedroom& bedroom = BedroomOf(room);
    EXPECT_TRUE(bedroom.IsFreeSpaceOnPart());
    room.size(2);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(bedroom.IsFreeSpaceOnPart()) << i;
        bedroom.peopleOnParty.emplace_back(&MakeHobo().gameObject());
    }
    EXPECT_FALSE(bedroom.IsFreeSpaceOnPart()) << "4 partiers fill a size-2 bedroom";
}

TEST_F(BedroomCaps, ARowThatMakesNoCapacityIsRefused) {
    // The values are multiplied, but a zero would not always show at once: lvlMultipler matters
    // from level 2 and sizeMultipler from size 2. Hence the check on the row itself.
    for (const char* key : {"baseCap", "lvlMultipler", "sizeMultipler"}) {
        ContentDataTable rows = capstest::TestBedrooms();
        rows.data.front().Set(key, ContentValue::FromNumber(0));
        try {
            ThisRoomBedroom::ValidateRoomData(rows.data.front());
            ADD_FAILURE() << key;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string("A bedroom's \"") + key + "\" must be above 0.");
        }
    }
}

}  // namespace
