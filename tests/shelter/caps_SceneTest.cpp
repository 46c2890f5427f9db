/*
 * Repeats the capacity checks in the main scene with the shipped tables, to show that real rooms
 * carry their capacity components and reach the shelter's caps. Rooms are built through the
 * scene's managers, and the caps and top bar are read straight afterwards.
 */
#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "shelter/ThisRoomBedroom.h"
#include "shelter/ThisRoomWarehouse.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/MainSceneFixture.h"

namespace {

using Room = Rooms::Room;

// The game's own main scene with the shipped tables.
class CapsScene : public testsupport::MainSceneFixture<testsupport::WorldTest> {
protected:
    void SetUp() override {
        EnterTheMainScene();
        headless.StepFrames(5);
        FindManagers();
        ASSERT_TRUE(building && income && humans);
    }
    std::string TopBar() const { return income->textAmmountHumans->GetText(); }
    // Asked from the manager, so the expected text does not depend on how many hobos the scene
    // starts with.
    std::string Hobos() const { return std::to_string(humans->GetTotalHumansCount()); }
};

TEST_F(CapsScene, ABedroomRaisesTheHobosTheTopBarAllows) {
    EXPECT_FLOAT_EQ(income->currentHumanCap, 6);
    EXPECT_EQ(TopBar(), Hobos() + " / 6");
    ThisRoom& bedroom = BuildRoom(Room::bedroom_0, 3, 0);
    ASSERT_NE(bedroom.gameObject().GetComponent<ThisRoomBedroom>(), nullptr);
    EXPECT_FLOAT_EQ(income->currentHumanCap, 10);
    EXPECT_EQ(TopBar(), Hobos() + " / 10");
    headless.StepFrames(2);
    EXPECT_EQ(TopBar(), Hobos() + " / 10");
    // Builds at level 2 over the same two cells. The total becomes 6 + 6 = 12; if the old room
    // still counted it would be 16.
    building->BuildRoom({3, 4}, {0, 0}, Room::bedroom_0, 2);
    EXPECT_EQ(TopBar(), Hobos() + " / 12");
}

TEST_F(CapsScene, AWarehouseRaisesTheScrapCap) {
    EXPECT_FLOAT_EQ(income->currentScrapCap, 200);
    ThisRoom& warehouse = BuildRoom(Room::warehouse_0, 3, 0);
    ASSERT_NE(warehouse.gameObject().GetComponent<ThisRoomWarehouse>(), nullptr);
    // The shipped level-1 warehouse adds 150 to the starting 200.
    EXPECT_FLOAT_EQ(income->currentScrapCap, 350);
}

}  // namespace
