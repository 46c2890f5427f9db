/*
 * Checks that production progress survives when an upgrade or a merge swaps one room object for
 * another. The table test sets the old room's progress, replaces the room and reads completion,
 * batch size and collect panel from the new object; the second test lets the clock finish a batch
 * and collects it after the upgrade.
 */
#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "tests/production/ProductionTestWorld.h"

namespace {

using namespace productiontest;

// An upgrade or a merge replaces the room object; what the old room made goes on in the new one.
class TakeOverTest : public ProductionTest {};

TEST_F(TakeOverTest, AnUpgradeOrAMergeKeepsTheBatchOfTheRoomsItReplaces) {
    const struct {
        const char* what;
        float progress;      // of the old room, 1 = a batch waits
        bool merge;          // else an upgrade
        bool complete;       // of the new room
        float completion;
        // The batch size belongs to the new room, 15 after an upgrade and 24 after a merge, even
        // if the old batch was already waiting.
        int batch;
        int x, y;
    } cases[] = {
        {"upgrade of a waiting batch", 1, false, true, 1, 15, 3, 0},
        {"merge into a waiting batch", 1, true, true, 1, 24, 5, 0},
        {"upgrade halfway", 0.5f, false, false, 0.5f, 15, 1, 1},
        {"merge halfway", 0.25f, true, false, 0.25f, 24, 1, 2},
    };
    // The halfway cases stand on levels 1 and 2, so lifts are built there first.
    Lift(1);
    Lift(2);
    for (const auto& c : cases) {
        ThisRoom& old = Build(c.x, c.y, Room::production_0);
        Worker(old, 2);
        ProductionOf(old).completePrecent(c.progress);
        // Building the same room type two places to the right makes the merge.
        ThisRoom& now = c.merge ? Build(c.x + 2, c.y, Room::production_0) : Upgrade(old);
        ASSERT_NE(&now, &old) << c.what;
        const ThisRoomProduction& p = ProductionOf(now);
        EXPECT_EQ(p.complete, c.complete) << c.what;
        EXPECT_FLOAT_EQ(p.completePrecent(), c.completion) << c.what;
        EXPECT_EQ(p.production, c.batch) << c.what << ": the new room's batch size";
        EXPECT_EQ(PanelOf(now).isOpen(), c.complete) << c.what;
        if (c.complete) {
            EXPECT_EQ(PanelOf(now).value->GetText(), std::to_string(c.batch)) << c.what;
        }
        StepFrame();
    }
}

TEST_F(TakeOverTest, TheWaitingBatchOfTheUpgradedRoomIsCollectedFromTheNewOne) {
    ThisRoom& old = WorkingRoom(Room::production_0, 3, 5);
    FrameAt(START + 60);
    ASSERT_TRUE(ProductionOf(old).complete);
    ThisRoom& now = Upgrade(old);
    StepFrame();
    // Read after the upgrade, so the difference of 15 comes from collecting alone.
    const float scrap = income->currentScrap();
    PanelOf(now).CollectMaterial_1x();
    EXPECT_FLOAT_EQ(income->currentScrap(), scrap + 15);
}

}  // namespace
