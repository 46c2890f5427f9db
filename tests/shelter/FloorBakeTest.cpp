/*
 * Checks the navigation layout that Bake produces for the shelter and then walks an agent over it.
 * The fixture first gives the graph an agent type and a street strip, so both exist before a test
 * calls BakeFloors. One test reads the strips and links directly; another sends a hobo from the
 * street into a room underground, which needs floors and links to join up.
 */
#include <gtest/gtest.h>

#include "platform/nav/NavGraph.h"
#include "platform/nav/NavMeshAgent.h"
#include "shelter/Bake.h"
#include "tests/shelter/GridTestWorld.h"

namespace {

using gridtest::Room;

// The bake over the test grid, with a street in front of the entrance for hobos to come from.
class FloorBake : public gridtest::GridTest {
public:
    FloorBake() {
        platform::NavGraph& graph = world().GetService<platform::NavGraph>();
        skiny = graph.AddAgentType("Skiny");
        graph.AddStrip({0, -20, 30, -3, -2});  // the pavement of the street
    }
    int skiny = 0;
};

TEST_F(FloorBake, EveryRowHasAFloorOverTheWholeGridAndTheLiftsChainUpToTheStreet) {
    bake->BakeFloors();
    EXPECT_EQ(bake->mapSizeX, 12);
    EXPECT_EQ(bake->mapSizeY, 30);
    EXPECT_FLOAT_EQ(bake->stepX, RoomTemplates::cellWidth);
    EXPECT_FLOAT_EQ(bake->stepY, RoomTemplates::cellHeight);
    const platform::NavLayout& layout = world().GetService<platform::NavGraph>().Layout();
    // The fixture's pavement is strip 0 and the bake adds two strips per row, so 1 + 2 * 30 = 61
    // and the floor of row 2 is strip 5. The sizes are asserted because the loop below indexes
    // both vectors.
    ASSERT_EQ(layout.strips.size(), 1u + 2u * 30u);
    ASSERT_EQ(layout.links.size(), 30u);
    for (int row = 0; row < 30; ++row) {
        // Each row's floor lies where the rooms of that row stand, from the first to the last cell.
        const platform::NavStrip& floor = layout.strips[1 + 2 * static_cast<std::size_t>(row)];
        EXPECT_FLOAT_EQ(floor.y, grid().Cell(0, row).mapY) << row;
        EXPECT_FLOAT_EQ(floor.xMin, grid().Cell(0, row).mapX);
        // Cell 11 starts at x 22, so its width is added to reach the right edge at 24.
        EXPECT_FLOAT_EQ(floor.xMax, grid().Cell(11, row).mapX + RoomTemplates::cellWidth);
        EXPECT_EQ(layout.links[static_cast<std::size_t>(row)].agentTypeID, skiny);
    }
    EXPECT_EQ(layout.links[0].end, (platform::Vector3{1, 0, -2.5f}));
}

TEST_F(FloorBake, AHoboFromTheStreetReachesARoomTwoFloorsDownByTheLift) {
    bake->BakeFloors();
    Lift(1);
    Lift(2);
    ThisRoom& room = Build(1, 2, Room::production_0);
    ThisHuman& hobo = MakeHobo();
    hobo.transform().localPosition = {-10, 0, -2.5f};
    auto& agent = hobo.gameObject().AddComponent<platform::NavMeshAgent>();
    agent.agentTypeID = skiny;
    agent.speed = 4;
    headless.Step();
    ASSERT_TRUE(room.MoveHumanHere(hobo, false, false));
    const platform::Vector3 place = hobo.workDestination->transform().GetPosition();
    EXPECT_TRUE(agent.HasPath());
    headless.RunFor(20);
    const platform::Vector3 at = hobo.transform().GetPosition();
    EXPECT_NEAR(at.x, place.x, 0.01f);
    // Row 2 lies at y -3 * 2 = -6, two floors below the street the hobo started on.
    EXPECT_NEAR(at.y, -6, 0.01f);
    EXPECT_NEAR(agent.RemainingDistance(), 0, 0.01f);
}

TEST_F(FloorBake, AMissingAgentTypeFailsByName) {
    world().GetService<platform::NavGraph>();
    EXPECT_EQ(bake->GetAgnetID("Skiny"), skiny);
    try {
        bake->GetAgnetID("Rat");
        // Reached only when the lookup returns instead of throwing.
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Index of agent name: Rat don't exist.");
    }
}

}  // namespace
