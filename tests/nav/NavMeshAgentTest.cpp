/*
 * Walks agents through a baked building frame by frame and compares position, remaining distance
 * and frame count with sums done by hand. The fixture lays a street and four floors joined only by
 * links, and its tests place agents with Hobo, give them a destination and step the world. A
 * destination is turned into a path at once, while walking happens only as frames run. Later tests
 * disturb a walk by warping, disabling, freezing or moving the agent, and the last one starts with
 * no floor at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/nav/NavBake.h"
#include "platform/nav/NavGraph.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/time/Time.h"
#include "tests/support/HeadlessWorld.h"

using namespace platform;

namespace {

constexpr float dt = 1.0f / 60.0f;

// A building of 6 columns and 4 rows, cells 3 wide and 4 high, row 0 at height 0
// with its floors 2 deep from z 0; the lift shaft at x 1.5, z 1; the street in
// front of it at z -3 to -2, its door link from (1.5, 0, -2.5).
class NavMeshAgentTest : public testsupport::WorldTest {
protected:
    const Vector3 street{-5, 0, -2.5f};
    const Vector3 room{12, -8, 1};  // row 2
    // To the door: 6.5, through it: 3.5, down two floors: 8, along the row: 10.5.
    const float streetToRoom = 28.5f;

    NavMeshAgentTest() {
        NavGraph& graph = world().GetService<NavGraph>();
        skiny = graph.AddAgentType("Skiny");
        graph.AddStrip({0, -10, 20, -3, -2});
        NavBakeSettings s;
        s.columns = 6;
        s.rows = 4;
        s.cellWidth = 3;
        s.cellHeight = 4;
        s.floorDepth = 2;
        s.liftWidth = 3;
        s.liftDepth = 2;
        s.liftX = 1.5f;
        s.liftZ = 1;
        s.streetPoint = {1.5f, 0, -2.5f};
        s.agentTypeID = skiny;
        graph.Add(NavBake::Lay(s));
    }

    NavMeshAgent& Hobo(Vector3 at, float speed = 5, float stoppingDistance = 0) {
        GameObject& o = world().CreateGameObject("hobo");
        o.transform().SetPosition(at);
        auto& agent = o.AddComponent<NavMeshAgent>();
        agent.agentTypeID = skiny;
        agent.speed = speed;
        agent.stoppingDistance = stoppingDistance;
        return agent;
    }

    static Vector3 At(const NavMeshAgent& agent) { return agent.transform().GetPosition(); }
    static bool InShaft(Vector3 p) { return std::abs(p.x - 1.5f) < 1e-4f && std::abs(p.z - 1) < 1e-4f; }
    static bool Arrived(const NavMeshAgent& agent) {
        // With a stopping distance of 0 this needs a remaining distance of exactly 0, so the last
        // step has to land on the goal. An agent without a path can read as arrived too: a warp
        // leaves 0 remaining, but a refused destination leaves infinity.
        return !agent.PathPending() && agent.RemainingDistance() <= agent.stoppingDistance;
    }

    // Steps until arrival; the frames it took, or -1 after maxFrames.
    int WalkUntilArrived(const NavMeshAgent& agent, int maxFrames) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            headless.Step(dt);
            if (Arrived(agent)) return frame;
        }
        return -1;
    }

    int skiny = -1;
};

TEST_F(NavMeshAgentTest, WalksFromTheStreetDownTheLiftToARoomAtItsSpeed) {
    NavMeshAgent& agent = Hobo(street, 5, 0.5f);
    ASSERT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(agent.SetDestination(room));
    EXPECT_FALSE(agent.PathPending());
    EXPECT_TRUE(agent.HasPath());
    EXPECT_NEAR(agent.RemainingDistance(), streetToRoom, 1e-4);
    EXPECT_EQ(agent.GetDestination(), room);

    // Arrival within the stopping distance after (28.5 - 0.5) / 5 = 5.6 s = 336 frames.
    Vector3 last = At(agent);
    float lastRemaining = agent.RemainingDistance();
    bool rodeTheLift = false;
    int frames = 0;
    while (!Arrived(agent) && frames < 400) {
        headless.Step(dt);
        ++frames;
        const Vector3 now = At(agent);
        // Only an upper limit can be checked: a frame that turns a corner walks its full 5 / 60 =
        // 0.083 along the path but ends up less than that from where it began.
        ASSERT_LE(Vector3::Distance(last, now), agent.speed * dt + 1e-4f) << "frame " << frames;
        ASSERT_LT(agent.RemainingDistance(), lastRemaining) << "frame " << frames;
        // A frame may step into the shaft and start the ride, or finish the ride and walk on, so
        // it is enough that one of its two ends is in the shaft.
        if (now.y != last.y) {
            // Every change of floor happens in the lift shaft, a little every frame.
            EXPECT_TRUE(InShaft(now) || InShaft(last)) << "frame " << frames;
            rodeTheLift = true;
        }
        last = now;
        lastRemaining = agent.RemainingDistance();
    }
    EXPECT_TRUE(rodeTheLift);
    EXPECT_NEAR(frames, 336, 1);
    // The last step is cut short at the stopping distance, not run past it, which leaves the agent
    // at x 12 - 0.5 = 11.5.
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), 0.5f);
    EXPECT_NEAR(Vector3::Distance(At(agent), {11.5f, -8, 1}), 0, 1e-3);

    headless.StepFrames(30, dt);
    EXPECT_NEAR(Vector3::Distance(At(agent), {11.5f, -8, 1}), 0, 1e-3) << "it stays where it stopped";
    EXPECT_EQ(agent.Velocity(), Vector3{});
}

TEST_F(NavMeshAgentTest, TheTimeToArriveIsTheDistanceOverTheSpeed) {
    const struct { float speed, stoppingDistance; } cases[] = {{5, 0}, {3, 0}, {8, 2}, {6, 0.001f}};
    for (const auto& c : cases) {
        NavMeshAgent& agent = Hobo(street, c.speed, c.stoppingDistance);
        ASSERT_TRUE(agent.SetDestination(room));
        const float seconds = (streetToRoom - c.stoppingDistance) / c.speed;
        const int frames = WalkUntilArrived(agent, 1000);
        // For speed 8 and stopping distance 2 this is 26.5 / 8 = 3.3125 s, or 198.75 frames,
        // rounded up to 199 because the last step is a partial one. The frame of slack covers
        // rounding in the summed steps.
        EXPECT_NEAR(frames, std::ceil(seconds / dt), 1) << "speed " << c.speed;
        if (c.stoppingDistance == 0) {
            EXPECT_EQ(At(agent), room) << "speed " << c.speed;
            EXPECT_EQ(agent.RemainingDistance(), 0) << "speed " << c.speed;
        }
        world().Destroy(&agent.gameObject());
        headless.Step(dt);
    }
}

TEST_F(NavMeshAgentTest, ANewDestinationTakesTheWayFromWhereItIsEvenInTheLift) {
    NavMeshAgent& agent = Hobo(street);
    ASSERT_TRUE(agent.SetDestination(room));
    headless.StepFrames(150, dt);  // 12.5 walked: 2.5 down the shaft
    ASSERT_TRUE(agent.IsOnLink());
    EXPECT_NEAR(At(agent).y, -2.5f, 1e-3);

    ASSERT_TRUE(agent.SetDestination({9, 0, 1}));  // back up to row 0
    // Up the 2.5 already ridden, then from x 1.5 to x 9. At speed 5 that is 120 frames, of which
    // the next 30 are exactly the ride.
    EXPECT_NEAR(agent.RemainingDistance(), 2.5f + 7.5f, 1e-3);
    Vector3 last = At(agent);
    for (int i = 0; i < 30; ++i) {
        headless.Step(dt);
        EXPECT_GE(At(agent).y, last.y) << "it rides up, it does not jump";
        last = At(agent);
    }
    EXPECT_NEAR(WalkUntilArrived(agent, 200), 90, 1) << "2 s in all";
    EXPECT_EQ(At(agent), Vector3(9, 0, 1));

    ASSERT_TRUE(agent.SetDestination({3, 0, 1.5f}));
    // Start and goal share a floor, so the way is one slanted line of about 6.02, not a walk along
    // x and then z.
    EXPECT_NEAR(agent.RemainingDistance(), Vector3::Distance({9, 0, 1}, {3, 0, 1.5f}), 1e-5);
}

TEST_F(NavMeshAgentTest, WarpPutsItOnTheFloorUnderThePointAndDropsThePath) {
    NavMeshAgent& agent = Hobo(street);
    ASSERT_TRUE(agent.SetDestination(room));
    headless.StepFrames(10, dt);

    ASSERT_TRUE(agent.Warp({9, -1, 1.5f}));  // in the room space of row 1
    EXPECT_EQ(At(agent), Vector3(9, -4, 1.5f));
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), 0);
    EXPECT_EQ(agent.GetDestination(), Vector3(9, -4, 1.5f));
    headless.StepFrames(10, dt);
    EXPECT_EQ(At(agent), Vector3(9, -4, 1.5f));

    // Sent to where it already stands, it has arrived at once.
    ASSERT_TRUE(agent.SetDestination({9, -4, 1.5f}));
    EXPECT_TRUE(Arrived(agent));
}

TEST_F(NavMeshAgentTest, ADisabledAgentStandsStillAndStartsAfreshWhereItIsPut) {
    NavMeshAgent& agent = Hobo(street);
    ASSERT_TRUE(agent.SetDestination(room));
    headless.StepFrames(20, dt);
    const Vector3 stopped = At(agent);

    agent.SetEnabled(false);
    headless.StepFrames(60, dt);
    EXPECT_EQ(At(agent), stopped);
    // While off, the agent takes no destination, yet Warp below still works and puts it on a
    // floor. A height set by hand is kept.
    EXPECT_FALSE(agent.SetDestination(room));
    EXPECT_FALSE(agent.IsOnNavMesh());

    // Put at its work place by hand, then warped while off, as the game does.
    agent.transform().SetPosition({6, -6.5f, 1.8f});
    EXPECT_EQ(At(agent), Vector3(6, -6.5f, 1.8f));
    ASSERT_TRUE(agent.Warp({7, -6.5f, 1.8f}));
    EXPECT_EQ(At(agent), Vector3(7, -8, 1.8f));

    agent.transform().SetPosition({6, -6.5f, 1.8f});  // up on a bed
    agent.SetEnabled(true);
    // This holds before a frame has run, so code that enables an agent sees the new position at
    // once.
    EXPECT_EQ(At(agent), Vector3(6, -8, 1.8f)) << "enabling puts it on the floor";
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), 0);
    ASSERT_TRUE(agent.SetDestination(room));
    EXPECT_NEAR(agent.RemainingDistance(), Vector3::Distance({6, -8, 1.8f}, room), 1e-4);
}

TEST_F(NavMeshAgentTest, ItStandsStillWhileTheGameIsFrozenOrItIsStopped) {
    NavMeshAgent& agent = Hobo(street);
    ASSERT_TRUE(agent.SetDestination(room));
    headless.StepFrames(10, dt);
    const Vector3 before = At(agent);
    const float remaining = agent.RemainingDistance();

    Time::SetTimeScale(0);
    headless.StepFrames(60, dt);
    EXPECT_EQ(At(agent), before);
    EXPECT_EQ(agent.RemainingDistance(), remaining);
    EXPECT_EQ(agent.Velocity(), Vector3{});

    // The time scale is global, so it goes back to 1 before isStopped is tried; otherwise the
    // frozen clock alone would hold the agent still.
    Time::SetTimeScale(1);
    agent.isStopped = true;
    headless.StepFrames(10, dt);
    EXPECT_EQ(At(agent), before);
    EXPECT_TRUE(agent.HasPath());

    agent.isStopped = false;
    headless.Step(dt);
    // It walks on with no new SetDestination, because stopping kept the path. It is still on the
    // straight street, so one frame moves it the full 5 / 60.
    EXPECT_NEAR(Vector3::Distance(At(agent), before), 5 * dt, 1e-4);
    EXPECT_NEAR(agent.Velocity().Magnitude(), 5, 1e-2);
}

TEST_F(NavMeshAgentTest, AnUnreachableDestinationIsRefusedAndNeverReadsAsArrived) {
    NavGraph& graph = world().GetService<NavGraph>();
    graph.AddStrip({-20, 40, 50, 0, 2});  // a floor nothing leads to
    NavMeshAgent& agent = Hobo(street);
    ASSERT_TRUE(agent.SetDestination(room));
    headless.StepFrames(10, dt);
    const Vector3 before = At(agent);

    EXPECT_FALSE(agent.SetDestination({45, -20, 1}));
    // The refused request also drops the path to the room, so the agent stands still until it gets
    // a destination it can reach.
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), std::numeric_limits<float>::infinity());
    EXPECT_FALSE(Arrived(agent));
    headless.StepFrames(10, dt);
    EXPECT_EQ(At(agent), before);

    // A walker of another type may not use the lift links.
    NavMeshAgent& other = Hobo(street);
    other.agentTypeID = graph.AddAgentType("Police");
    EXPECT_FALSE(other.SetDestination(room));
    EXPECT_TRUE(other.SetDestination({15, 0, -2.5f}));

    ASSERT_TRUE(agent.SetDestination(room));
    EXPECT_NE(WalkUntilArrived(agent, 600), -1);
}

TEST_F(NavMeshAgentTest, MovedFromOutsideItTakesTheWayFromThere) {
    NavMeshAgent& agent = Hobo(street);
    ASSERT_TRUE(agent.SetDestination(room));
    headless.StepFrames(10, dt);

    agent.transform().SetPosition({15, -12, 1});  // row 3
    headless.Step(dt);
    // The step first finds a new way to the same goal and then walks one frame of it: 13.5 to the
    // shaft, 4 up, 10.5 along the row, less 0.083.
    EXPECT_NEAR(agent.RemainingDistance(), 13.5f + 4 + 10.5f - 5 * dt, 1e-3);
    EXPECT_NE(WalkUntilArrived(agent, 600), -1);
    EXPECT_EQ(At(agent), room);
}

TEST_F(NavMeshAgentTest, ItFacesTheWayItLastWalkedAcross) {
    NavMeshAgent& agent = Hobo({6, -4, 1});
    ASSERT_TRUE(agent.SetDestination({1.5f, -4, 1}));
    headless.Step(dt);
    EXPECT_EQ(agent.Facing(), -1);
    ASSERT_NE(WalkUntilArrived(agent, 100), -1);
    ASSERT_TRUE(agent.SetDestination({1.5f, 0, 1}));
    headless.StepFrames(10, dt);  // riding up
    // Riding changes only the height, so the facing from the walk towards lower x stays.
    EXPECT_EQ(agent.Facing(), -1);
    ASSERT_TRUE(agent.SetDestination({6, 0, 1}));
    // After 10 frames about 3.17 of the ride is left; 60 frames cover 5, so about 1.83 is walked
    // towards higher x, enough to turn it.
    headless.StepFrames(60, dt);
    EXPECT_EQ(agent.Facing(), 1);
}

TEST(NavMeshAgentWithoutFloorsTest, ItIsOnTheSurfaceOnceOneIsLaid) {
    // The fixture lays floors in its constructor, so this test builds a bare world of its own.
    testsupport::HeadlessWorld headless;
    GameObject& o = headless.world().CreateGameObject("hobo");
    o.transform().SetPosition({2, 1, 1});
    auto& agent = o.AddComponent<NavMeshAgent>();
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({4, 0, 1}));
    EXPECT_FALSE(agent.Warp({4, 0, 1}));

    headless.world().GetService<NavGraph>().AddStrip({0, 0, 10, 0, 2});
    // One frame is enough: the agent looks for a floor again by itself and drops from height 1 to
    // 0.
    headless.Step(dt);
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_EQ(o.transform().GetPosition(), Vector3(2, 0, 1));
    EXPECT_TRUE(agent.SetDestination({4, 0, 1}));
}

}  // namespace
