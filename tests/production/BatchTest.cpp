/*
 * Checks how much a production room makes in a batch and how long the batch takes. BatchSizeTest
 * builds a lone room from a hand-made row and reads the amounts for this level and the next, while
 * BatchTest uses the full shelter with workers, power and a game clock. There the batch time
 * follows from the row, the room's size and its workers' summed skill, and clock steps turn it
 * into progress from 0 to 1. A full batch stops at 1 and opens the room's panel.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/production/ProductionTestWorld.h"

namespace {

using namespace productiontest;

// A production room on its own, from a row of the given values.
class BatchSizeTest : public testsupport::WorldTest {
protected:
    // Replaces the fixture's rows and points the new room at the first of them, so only the room
    // from the latest call may be used. The multipliers are fixed at 1.5 per level and 1.2 for
    // size, and the expected numbers below depend on them.
    ThisRoomProduction& MakeRoom(double amount, double minutes, int lvl, int size) {
        rows = hobotest::Table("rooms",
                               {{"id", "Text"},
                                {"baseProduction", "Number"},
                                {"baseProductionTime", "Number"},
                                {"lvlMultipler", "Number"},
                                {"sizeMultipler", "Number"}},
                               {{{"id", "r"},
                                 {"baseProduction", amount},
                                 {"baseProductionTime", minutes},
                                 {"lvlMultipler", 1.5},
                                 {"sizeMultipler", 1.2}}});
        ThisRoomProduction* production = nullptr;
        ThisRoom* room = nullptr;
        {
            // The row and the settings are assigned while the creation batch is open, so both are
            // in place before the size and the level are set below.
            platform::World::CreationBatch batch(world());
            platform::GameObject& o = headless.Create("Room");
            room = &o.AddComponent<ThisRoom>();
            room->roomId = Rooms::Room::production_0;
            production = &o.AddComponent<ThisRoomProduction>();
            production->roomData = &rows.data.front();
            production->settings = &settings;
        }
        room->size(size);
        // The callers read the amounts straight after this, without a frame in between, so they
        // rely on these setters having brought production up to date.
        room->lvl(lvl);
        return *production;
    }
    ContentDataTable rows;
    ContentDataTable settings =
        hobotest::Table("productionSettings", {{"id", "Text"}, {"value", "Number"}}, {{{"id", "cansRatio"}, {"value", 0.5}}});
};

// The amount is multiplied by 1.5 for each level above the first and, from size 2 on, by 1.2 x
// size; size 1 adds no factor. Rounding comes last, on the full product: level 2 gives 22.5 for
// the next level, not 1.5 times an already rounded number.
TEST_F(BatchSizeTest, TheBatchGrowsWithLevelAndSizeAndRoundsHalvesToEven) {
    const struct {
        double amount, minutes;
        int lvl, size, production, next;
    } cases[] = {
        {10, 5, 1, 1, 10, 15},  // 10, then x1.5
        {10, 5, 2, 1, 15, 22},  // 10 x 2.25 = 22.5 -> 22
        {10, 5, 2, 2, 36, 54},  // 10 x 1.5 x 1.2 x 2
        {10, 5, 3, 3, 81, 122},  // 10 x 2.25 x 3.6 = 81; 10 x 3.375 x 3.6 = 121.5 -> 122
        {12.5, 1, 1, 1, 12, 19},  // 12.5 -> 12; 18.75 -> 19
        {13.5, 1, 1, 1, 14, 20},  // 13.5 -> 14; 20.25 -> 20
    };
    for (const auto& c : cases) {
        const ThisRoomProduction& p = MakeRoom(c.amount, c.minutes, c.lvl, c.size);
        EXPECT_EQ(p.production, c.production) << c.amount << " at level " << c.lvl << " size " << c.size;
        EXPECT_EQ(p.nextLvlProduction, c.next) << c.amount << " at level " << c.lvl << " size " << c.size;
    }
}

TEST_F(BatchSizeTest, ARowWithoutAKeyOrWithAZeroTimeIsRefused) {
    // This row lacks the time and both multipliers. The complete row from MakeRoom passes below,
    // which shows that the refusals come from the missing keys and the zero time.
    ContentDataTable partial = hobotest::Table("rooms", {{"id", "Text"}, {"baseProduction", "Number"}},
                                               {{{"id", "r"}, {"baseProduction", 10}}});
    EXPECT_THROW(ThisRoomProduction::ValidateRoomData(partial.data.front()), std::runtime_error);
    MakeRoom(10, 5, 1, 1);
    EXPECT_NO_THROW(ThisRoomProduction::ValidateRoomData(rows.data.front()));
    ContentDataTable zero = hobotest::Table(
        "rooms",
        {{"id", "Text"}, {"baseProduction", "Number"}, {"baseProductionTime", "Number"}, {"lvlMultipler", "Number"},
         {"sizeMultipler", "Number"}},
        {{{"id", "r"}, {"baseProduction", 10}, {"baseProductionTime", 0}, {"lvlMultipler", 1}, {"sizeMultipler", 1}}});
    EXPECT_THROW(ThisRoomProduction::ValidateRoomData(zero.data.front()), std::runtime_error);
    // The table has the right columns but no cansRatio row, and that is enough to refuse the
    // settings.
    ContentDataTable noRatio = hobotest::Table("productionSettings", {{"id", "Text"}, {"value", "Number"}}, {});
    EXPECT_THROW(ThisRoomProduction::ValidateSettings(noRatio), std::runtime_error);
}

class BatchTest : public ProductionTest {};

TEST_F(BatchTest, TheBatchTimeIsTheRowsTimeBySizeOverTheWorkersSkillShortenedByTheBoost) {
    ThisRoom& room = Build(3, 0, Room::production_0);
    Build(5, 0, Room::production_0);  // merges: size 2
    ASSERT_EQ(room.size(), 1);
    // The merge leaves the first object at size 1 and puts another one on its cells, so the merged
    // room has to be looked up by position.
    ThisRoom& merged = *RoomAt(3, 0);
    ASSERT_EQ(merged.size(), 2);
    ThisRoomProduction& p = ProductionOf(merged);
    // Without workers the summed skill is 0; the time is then set to 0 instead of being divided by
    // it.
    EXPECT_EQ(p.productionTimeM, 0) << "nobody works";
    Worker(merged, 3);
    Worker(merged, 5);
    // 5 minutes x size 2 / skill 8.
    EXPECT_FLOAT_EQ(p.productionTimeM, 1.25f);
    // GetProductionTime() gives seconds, productionTimeM minutes: 1.25 minutes are 75 s. A boost
    // of 15 takes off 15 percent, 63.75 s, and a negative boost of 10 lengthens the batch to 82.5
    // s.
    income->boostScrap = 15;
    EXPECT_FLOAT_EQ(p.GetProductionTime(), 75 * 0.85f);
    income->boostScrap = -10;
    EXPECT_FLOAT_EQ(p.GetProductionTime(), 75 * 1.1f);
}

// One clock second, then thirty days closed: hand-worked completions of rooms in different states.
TEST_F(BatchTest, ProgressOverOneSecondAndOverThirtyDaysOffline) {
    ThisRoom& scrap = WorkingRoom(Room::production_0, 3, 2);  // 5 min / 2 = 150 s
    ThisRoom& alcohol = WorkingRoom(Room::production_1, 5, 3);  // 3 min / 3 = 60 s
    ThisRoom& tabaco = WorkingRoom(Room::production_2, 7, 1);   // 2 min / 1 = 120 s
    // A second worker adds his skill to the first one's, 1 + 5 = 6.
    Worker(tabaco, 5);                                          // 2 min / 6 = 20 s
    ThisRoom& dark = WorkingRoom(Room::production_3, 9, 4);     // no power
    dark.electricity(false);
    Lift(1);
    ThisRoom& party = WorkingRoom(Room::production_4, 1, 4, 1);  // its only hobo is at a party
    ThisHuman& partygoer = *party.people().front()->GetComponent<ThisHuman>();
    partygoer.roomParty = &dark.gameObject();
    // roomParty is a plain field set by hand here, so the room is told to recalculate without the
    // missing worker.
    ProductionOf(party).CalculateAll();
    ThisRoom& empty = Build(3, 1, Room::production_0);

    const struct {
        const char* what;
        ThisRoom* room;
        float afterSecond;
        bool completeAfterMonth;
    } rows[] = {
        {"scrap, 150 s a batch", &scrap, 1.0f / 150, true},
        {"alcohol, 60 s a batch", &alcohol, 1.0f / 60, true},
        {"tobacco, 20 s a batch", &tabaco, 1.0f / 20, true},
        {"water without power", &dark, 0, false},
        {"pills with the worker at a party", &party, 0, false},
        {"scrap without workers", &empty, 0, false},
    };
    FrameAt(START + 1);
    for (const auto& r : rows) EXPECT_FLOAT_EQ(ProductionOf(*r.room).completePrecent(), r.afterSecond) << r.what;

    // Thirty days are 2,592,000 s, enough for 17,280 scrap batches of 150 s, yet the gap ends with
    // a single waiting one. The three idle rooms stay at 0 throughout.
    FrameAt(START + 1 + 30 * DAY);
    for (const auto& r : rows) {
        const ThisRoomProduction& p = ProductionOf(*r.room);
        EXPECT_EQ(p.complete, r.completeAfterMonth) << r.what;
        // One batch at most, whatever the gap.
        EXPECT_FLOAT_EQ(p.completePrecent(), r.completeAfterMonth ? 1.0f : r.afterSecond) << r.what;
        EXPECT_EQ(PanelOf(*r.room).isOpen(), r.completeAfterMonth) << r.what;
    }
    // A waiting batch takes no more progress.
    FrameAt(START + 2 + 30 * DAY);
    EXPECT_FLOAT_EQ(ProductionOf(scrap).completePrecent(), 1);
}

TEST_F(BatchTest, TheTimeWarpRecomputesTheBatchTimeFromTheRow) {
    ThisRoom& room = WorkingRoom(Room::production_1, 3, 3);
    ThisRoomProduction& p = ProductionOf(room);
    // With 100 minutes the 30 s would give a progress of 0.005. The row gives 3 minutes / skill 3
    // = 1 minute, so the same 30 s make half a batch.
    p.productionTimeM = 100;  // stale
    p.UpdateProgressInstant(30);
    EXPECT_FLOAT_EQ(p.productionTimeM, 1);
    EXPECT_FLOAT_EQ(p.completePrecent(), 0.5f);
    room.electricity(false);
    p.UpdateProgressInstant(30);
    EXPECT_FLOAT_EQ(p.completePrecent(), 0.5f) << "no power, no progress";
}

}  // namespace
