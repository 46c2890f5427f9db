/*
 * Exercises the navigation graph on small hand-laid floors: strips at a height with an x and a z
 * range, links between them, and the paths and floor points that come out. The tests fetch the
 * graph from the fixture's world and go from agent types through joined strips to links and point
 * sampling. Levels count heights from the top down, and link numbers follow the order of adding.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/nav/NavGraph.h"
#include "tests/support/HeadlessWorld.h"

using namespace platform;

namespace {

class NavGraphTest : public testsupport::WorldTest {
protected:
    NavGraph& graph() { return world().GetService<NavGraph>(); }

    // The start is not among a path's points, so the result begins with the first bend, or with
    // the end on a straight walk.
    static std::vector<Vector3> Corners(const NavPath& path) {
        std::vector<Vector3> out;
        for (const NavPathPoint& p : path.points) out.push_back(p.position);
        return out;
    }
};

TEST_F(NavGraphTest, AgentTypesAreNamedOnceAndLinksMustNameOne) {
    EXPECT_EQ(graph().FindAgentType("Skiny"), -1);
    // No type exists yet, so even a link that leaves its type to the default is refused.
    EXPECT_THROW(graph().AddLink({{0, 0, 0}, {0, -4, 0}}), std::runtime_error);
    EXPECT_EQ(graph().AddAgentType("Skiny"), 0);
    EXPECT_EQ(graph().AddAgentType("Police"), 1);
    EXPECT_EQ(graph().AddAgentType("Skiny"), 0);
    EXPECT_EQ(graph().FindAgentType("Police"), 1);
    EXPECT_NO_THROW(graph().AddLink({{0, 0, 0}, {0, -4, 0}, true, 1}));
    EXPECT_THROW(graph().AddLink({{0, 0, 0}, {0, -4, 0}, true, 2}), std::runtime_error);
}

TEST_F(NavGraphTest, AcrossAFloorThePathIsStraightWhereItCanBeAndBendsAtTheInnerCorner) {
    // An L of two overlapping strips, and a third that only touches the long one.
    graph().AddStrip({0, 0, 10, 0, 2});
    graph().AddStrip({0, 8, 10, 0, 10});
    graph().AddStrip({0, 10, 14, 0, 2});

    const std::optional<NavPath> straight = graph().CalculatePath({1, 0, 1}, {13, 0, 1}, 0);
    ASSERT_TRUE(straight);
    EXPECT_FLOAT_EQ(straight->length, 12);
    EXPECT_EQ(Corners(*straight), (std::vector<Vector3>{{13, 0, 1}}));

    const std::optional<NavPath> bent = graph().CalculatePath({1, 0, 1}, {9, 0, 9}, 0);
    ASSERT_TRUE(bent);
    // Both legs measure the same: 7 by 1 from (1, 1) to the corner (8, 2), then 1 by 7 to (9, 9).
    EXPECT_NEAR(bent->length, 2 * std::sqrt(50.0f), 1e-4);
    EXPECT_EQ(Corners(*bent), (std::vector<Vector3>{{8, 0, 2}, {9, 0, 9}}));
}

TEST_F(NavGraphTest, StripsThatMeetAtACornerOrCrossAsLinesJoinThere) {
    graph().AddStrip({0, 0, 5, 0, 2});
    graph().AddStrip({0, 5, 10, 2, 4});   // touches the first at (5, 2) only
    graph().AddStrip({0, 10, 20, 3, 3});  // a walkway of no depth from the second's far side
    graph().AddStrip({0, 14, 16, 3, 8});  // crossed by the walkway

    const std::optional<NavPath> pinch = graph().CalculatePath({1, 0, 1}, {9, 0, 3.5f}, 0);
    ASSERT_TRUE(pinch);
    EXPECT_EQ(Corners(*pinch), (std::vector<Vector3>{{5, 0, 2}, {9, 0, 3.5f}}));

    const std::optional<NavPath> walkway = graph().CalculatePath({9, 0, 3}, {15, 0, 7}, 0);
    ASSERT_TRUE(walkway);
    // The walkway's own start at x 10 is no bend; the turn comes at x 14, where the fourth strip
    // begins.
    EXPECT_EQ(Corners(*walkway), (std::vector<Vector3>{{14, 0, 3}, {15, 0, 7}}));
    EXPECT_NEAR(walkway->length, 5 + std::sqrt(17.0f), 1e-4);
}

TEST_F(NavGraphTest, LinksJoinFloorsForTheirOwnAgentTypeInTheirDirection) {
    const int lift = graph().AddAgentType("Skiny");
    const int other = graph().AddAgentType("Police");
    graph().AddStrip({0, 0, 10, 0, 2});
    graph().AddStrip({-4, 0, 10, 0, 2});
    graph().AddStrip({-8, 0, 10, 0, 2});
    graph().AddLink({{1, 0, 1}, {1, -4, 1}, true, lift});
    graph().AddLink({{9, -4, 1}, {9, -8, 1}, false, lift});

    const std::optional<NavPath> down = graph().CalculatePath({5, 0, 1}, {5, -8, 1}, lift);
    ASSERT_TRUE(down);
    EXPECT_NEAR(down->length, 4 + 4 + 8 + 4 + 4, 1e-4);
    ASSERT_EQ(down->points.size(), 5u);
    // A point carries the number of the link that led to it, or -1 if it was walked to. Here the
    // points are the lift top, the ride down, the walk to x 9, the second ride and the end.
    EXPECT_EQ(down->points[1].link, 0);
    EXPECT_EQ(down->points[3].link, 1);
    EXPECT_EQ(down->points[4].link, -1);
    EXPECT_EQ(down->points[4].level, 2);

    EXPECT_FALSE(graph().CalculatePath({5, -8, 1}, {5, 0, 1}, lift)) << "the lower link goes one way";
    EXPECT_FALSE(graph().CalculatePath({5, 0, 1}, {5, -4, 1}, other)) << "links serve their own type";
    ASSERT_TRUE(graph().CalculatePath({5, -4, 1}, {5, 0, 1}, lift));
}

TEST_F(NavGraphTest, APointIsTakenToTheFloorUnderIt) {
    graph().AddStrip({0, 0, 10, 0, 2});
    graph().AddStrip({-4, 0, 10, 0, 2});
    graph().AddStrip({-4, 20, 30, 0, 2});  // another building, at the same height as the lower floor
    const struct {
        const char* name;
        Vector3 point;
        Vector3 expected;
        int level;
    } cases[] = {
        {"on a floor", {3, 0, 1}, {3, 0, 1}, 0},
        {"up in a room", {3, 3.5f, 1}, {3, 0, 1}, 0},
        {"just under a floor", {3, -0.4f, 1}, {3, 0, 1}, 0},
        {"in the room below", {3, -1, 1}, {3, -4, 1}, 1},
        {"in front of a floor", {3, -2, -5}, {3, -4, 0}, 1},
        {"beside the building", {14, -4, 1}, {10, -4, 1}, 1},
        {"nearer the other building", {17, -4, 1}, {20, -4, 1}, 1},
        {"below every floor", {3, -20, 1}, {3, -4, 1}, 1},
    };
    // A point 0.4 under a floor still counts as on it, while one 1 under it goes to the floor
    // below. At x 14 the edge at 10 is 4 away and the one at 20 is 6; at x 17 they are 7 and 3, so
    // the answer changes buildings.
    for (const auto& c : cases) {
        const std::optional<NavLocation> at = graph().SamplePosition(c.point);
        ASSERT_TRUE(at) << c.name;
        EXPECT_EQ(at->position, c.expected) << c.name;
        EXPECT_EQ(at->level, c.level) << c.name;
    }
}

TEST_F(NavGraphTest, NothingIsReachableWithoutFloorsOrAcrossAGap) {
    EXPECT_FALSE(graph().SamplePosition({0, 0, 0}));
    EXPECT_FALSE(graph().CalculatePath({0, 0, 0}, {1, 0, 0}, 0));

    graph().AddStrip({0, 0, 10, 0, 2});
    graph().AddStrip({0, 12, 20, 0, 2});
    // Both strips lie at one height but 2 apart in x, and without a shared edge, corner or link
    // they do not join.
    EXPECT_FALSE(graph().CalculatePath({1, 0, 1}, {15, 0, 1}, 0));
}

TEST_F(NavGraphTest, ALinkWithAnEndOffEveryFloorIsLoggedAndUnused) {
    graph().AddAgentType("Skiny");
    graph().AddStrip({0, 0, 10, 0, 2});
    graph().AddStrip({-4, 0, 10, 0, 2});
    // The lower end has z 8, while the floors stop at z 2. Adding the link does not throw; it just
    // carries nobody.
    graph().AddLink({{1, 0, 1}, {1, -4, 8}});

    EXPECT_FALSE(graph().CalculatePath({5, 0, 1}, {5, -4, 1}, 0));
    EXPECT_TRUE(headless.log().ContainsError("is unused"));
}

}  // namespace
