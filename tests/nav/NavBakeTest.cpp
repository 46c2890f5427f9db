/*
 * Checks the step from grid settings to walkable floors in two stages. The first tests look at the
 * layout alone: its exact strips and links, and the settings it refuses. The last one adds the
 * same layout to a navigation graph with a street strip and measures walks into the building, so a
 * layout that looks right but does not connect still fails.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/nav/NavBake.h"
#include "platform/nav/NavGraph.h"
#include "tests/support/HeadlessWorld.h"

using namespace platform;

namespace {

NavBakeSettings Grid() {
    NavBakeSettings s;
    s.columns = 4;
    s.rows = 3;
    s.cellWidth = 3;
    s.cellHeight = 4;
    s.floorOrigin = {-1, 2, 0.5f};
    s.floorDepth = 2;
    s.liftWidth = 3;
    s.liftDepth = 2;
    // The links run through this x and z, so the point must lie on the lift floor, here x -1 to 2
    // and z 0.5 to 2.5. The reject cases put it at 2.5 and 3, just outside.
    s.liftX = 0.5f;
    s.liftZ = 1.5f;
    s.streetPoint = {0.5f, 2, -2};
    s.agentTypeID = 1;
    return s;
}

TEST(NavBakeTest, LaysAMainAndALiftFloorPerRowAndChainsTheLiftsUpToTheStreet) {
    const NavLayout layout = NavBake::Lay(Grid());

    ASSERT_EQ(layout.strips.size(), 6u);
    for (int row = 0; row < 3; ++row) {
        const float y = 2.0f - 4.0f * static_cast<float>(row);
        // The right edge is the left edge plus all columns: -1 + 4 * 3 = 11.
        EXPECT_EQ(layout.strips[2 * row], (NavStrip{y, -1, 11, 0.5f, 2.5f})) << "main floor of row " << row;
        EXPECT_EQ(layout.strips[2 * row + 1], (NavStrip{y, -1, 2, 0.5f, 2.5f})) << "lift floor of row " << row;
    }
    ASSERT_EQ(layout.links.size(), 3u);
    EXPECT_EQ(layout.links[0], (NavLink{{0.5f, 2, 1.5f}, {0.5f, 2, -2}, true, 1}));
    EXPECT_EQ(layout.links[1], (NavLink{{0.5f, 2, 1.5f}, {0.5f, -2, 1.5f}, true, 1}));
    EXPECT_EQ(layout.links[2], (NavLink{{0.5f, -2, 1.5f}, {0.5f, -6, 1.5f}, true, 1}));
}

TEST(NavBakeTest, RejectsSettingsThatDescribeNoGrid) {
    const struct {
        const char* name;
        std::function<void(NavBakeSettings&)> spoil;
    } cases[] = {
        {"no columns", [](NavBakeSettings& s) { s.columns = 0; }},
        {"no rows", [](NavBakeSettings& s) { s.rows = -1; }},
        {"flat cells", [](NavBakeSettings& s) { s.cellHeight = 0; }},
        {"narrow cells", [](NavBakeSettings& s) { s.cellWidth = -3; }},
        {"negative depth", [](NavBakeSettings& s) { s.floorDepth = -1; }},
        {"lift links beside the lift", [](NavBakeSettings& s) { s.liftX = 2.5f; }},
        {"lift links behind the lift", [](NavBakeSettings& s) { s.liftZ = 3; }},
    };
    for (const auto& c : cases) {
        NavBakeSettings s = Grid();
        c.spoil(s);
        EXPECT_THROW(NavBake::Lay(s), std::runtime_error) << c.name;
    }
}

class BakedGridTest : public testsupport::WorldTest {};

// Whatever is built, every cell of the grid can be walked to from the street,
// through the lift column and no other way down.
TEST_F(BakedGridTest, EveryCellIsReachableFromTheStreetThroughTheLiftColumn) {
    NavGraph& graph = world().GetService<NavGraph>();
    graph.AddAgentType("Humanoid");
    // Second to be added, so its index is 1, the type the links from Grid() ask for. Types must be
    // in before the layout, since the graph refuses a link whose type it does not know.
    graph.AddAgentType("Skiny");
    graph.AddStrip({2, -10, 20, -3, -1});  // the street, in front of the building
    graph.Add(NavBake::Lay(Grid()));

    const Vector3 street{-6, 2, -2};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) {
            const Vector3 cell{-1 + 3 * (column + 0.5f), 2 - 4.0f * row, 1.5f};
            const std::optional<NavPath> path = graph.CalculatePath(street, cell, 1);
            ASSERT_TRUE(path) << "cell " << column << ", " << row;
            // To the street end of the link, through the door, down the shaft, along the row.
            const float expected = 6.5f + 3.5f + 4.0f * row + std::abs(cell.x - 0.5f);
            // The farthest cell, column 3 of row 2, has its middle at x 9.5: 6.5 + 3.5 + 8 + 9 =
            // 27.
            EXPECT_NEAR(path->length, expected, 1e-4) << "cell " << column << ", " << row;
            EXPECT_FALSE(graph.CalculatePath(street, cell, 0)) << "the links are not for other walkers";
        }
}

}  // namespace
