/*
 * Checks how a warehouse's capacity follows its level, size and workers, and how it moves the
 * shelter's scrap cap. The grid builds, merges and upgrades the rooms, hobos join and leave, and
 * the total in income must stay at 200 plus the caps of the standing warehouses.
 */
#include <gtest/gtest.h>

#include "tests/shelter/caps_TestWorld.h"
#include "hobos/Whereabouts.h"

namespace {

using capstest::CapsTest;
using Room = Rooms::Room;

using WarehouseCaps = CapsTest;

// 10 × skill + (100 + 50 × (lvl - 1)) × size; the shipped economy starts at 200 scrap.
TEST_F(WarehouseCaps, CapFollowsLevelSizeAndTheWorkersSkill) {
    EXPECT_FLOAT_EQ(income->currentScrapCap, 200);
    Build(3, 0, Room::warehouse_0);
    EXPECT_FLOAT_EQ(income->currentScrapCap, 300);
    Build(5, 0, Room::warehouse_0);  // merges into one of size 2
    ThisRoom* room = RoomAt(3, 0);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->size(), 2);
    EXPECT_EQ(WarehouseOf(*room).cap(), 200);
    EXPECT_FLOAT_EQ(income->currentScrapCap, 400);
    // Two upgrades take the room from level 1 to 3. Each returns the replacing room, so the
    // pointer is renewed before the warehouse is fetched from it.
    room = &Upgrade(Upgrade(*room));
    ASSERT_EQ(room->lvl(), 3);
    ThisRoomWarehouse& warehouse = WarehouseOf(*room);
    // (100 + 50 × 2) × 2 = 400, and one level further (100 + 50 × 3) × 2 = 500.
    EXPECT_EQ(warehouse.cap(), 400);
    EXPECT_EQ(warehouse.nextLvlCap, 500);

    Worker(*room, 2);
    ThisHuman& strong = Worker(*room, 3);
    // Skills 2 and 3 add 10 × 5 = 50 to both the present and the next level's cap; size does not
    // multiply this part.
    EXPECT_EQ(warehouse.cap(), 450);
    EXPECT_EQ(warehouse.nextLvlCap, 550);
    EXPECT_FLOAT_EQ(income->currentScrapCap, 650);

    // A hobo at a party does not work; the party's own bookkeeping asks for the recount.
    strong.roomParty = &MakeHobo().gameObject();
    warehouse.CalculateCap();
    // Only the worker with skill 2 remains: 400 + 20.
    EXPECT_EQ(warehouse.cap(), 420);
    EXPECT_FLOAT_EQ(income->currentScrapCap, 620);
    strong.roomParty.Reset();
    warehouse.CalculateCap();
    EXPECT_EQ(warehouse.cap(), 450);

    Whereabouts::Leave(strong, true, nullptr);
    EXPECT_EQ(warehouse.cap(), 420) << "a hobo leaving recounts at once";
    EXPECT_FLOAT_EQ(income->currentScrapCap, 620);
}

TEST_F(WarehouseCaps, DestroyingAWarehouseGivesItsScrapBack) {
    ThisRoom& first = Build(3, 0, Room::warehouse_0);
    ThisRoom& second = Build(5, 0, Room::warehouse_0, 2);  // another level: no merge
    EXPECT_EQ(WarehouseOf(second).cap(), 150);
    // 200 + 100 + 150, the last being a level-2 room of size 1.
    EXPECT_FLOAT_EQ(income->currentScrapCap, 450);
    grid().DestroyRoom(second);
    EXPECT_FLOAT_EQ(income->currentScrapCap, 300);
    StepFrame();
    grid().DestroyRoom(first);
    EXPECT_FLOAT_EQ(income->currentScrapCap, 200);
    StepFrame();
    // The cap was already lowered when the room was destroyed; the end of the frame must not
    // subtract it a second time.
    EXPECT_FLOAT_EQ(income->currentScrapCap, 200);
}

TEST_F(WarehouseCaps, ANegativeValueIsRefused) {
    for (const char* key : {"baseCap", "sizeMultipler2", "sizeMultipler3", "lvlMultipler", "skillCapMultipler"}) {
        ContentDataTable rows = capstest::TestWarehouses();
        // The table is made anew for each key, so one bad value is tested at a time and the
        // message must name it.
        rows.data.front().Set(key, ContentValue::FromNumber(-1));
        try {
            ThisRoomWarehouse::ValidateRoomData(rows.data.front());
            ADD_FAILURE() << key;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string("A warehouse's \"") + key + "\" must not be negative.");
        }
    }
}

}  // namespace
