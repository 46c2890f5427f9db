/*
 * Times three uses of the navigation graph: rebuilding it, finding single paths and moving a crowd
 * of agents. Each benchmark makes its own world on a manual clock and lays the same grid in it
 * before the timed loop. The random generators have fixed seeds, so every run starts with the same
 * sequence of cells.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "platform/nav/NavBake.h"
#include "platform/nav/NavGraph.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/time/Clock.h"

namespace {

using namespace platform;

constexpr int columns = 12;
constexpr int rows = 30;
constexpr float cellWidth = 3, cellHeight = 4;

// The game's grid: the street in front, the baked floors and lifts behind it.
void Lay(NavGraph& graph) {
    // The type is registered first because the bake settings need its id.
    const int skiny = graph.AddAgentType("Skiny");
    graph.AddStrip({0, -20, 60, -3, -2});
    NavBakeSettings s;
    s.columns = columns;
    s.rows = rows;
    s.cellWidth = cellWidth;
    s.cellHeight = cellHeight;
    s.floorDepth = 2;
    s.liftWidth = cellWidth;
    s.liftDepth = 2;
    // Half a cell width, the centre of column 0 as AnyCell computes it.
    s.liftX = 1.5f;
    s.liftZ = 1;
    s.streetPoint = {1.5f, 0, -2.5f};
    s.agentTypeID = skiny;
    graph.Add(NavBake::Lay(s));
}

// Column 2 and row 5 give x = 3 * 2.5 = 7.5 and y = -20; z stays inside the floor depth of 2.
Vector3 AnyCell(Random& random) {
    const float x = cellWidth * (static_cast<float>(random.Range(0, columns)) + 0.5f);
    const float y = -cellHeight * static_cast<float>(random.Range(0, rows));
    return {x, y, random.Range(0.2f, 1.8f)};
}

// The surface is searched afresh after a change: strips, corners and floor joins.
void BM_BuildSearchStructure(benchmark::State& state) {
    ManualClock clock;
    World world(clock);
    NavGraph& graph = world.GetService<NavGraph>();
    Lay(graph);
    // A copy, because Clear empties the graph on each pass.
    const NavLayout layout = graph.Layout();
    for (auto _ : state) {
        graph.Clear();
        graph.Add(layout);
        // The lookup is inside the loop so that work put off until the first query is timed too.
        benchmark::DoNotOptimize(graph.SamplePosition({0, 0, 0}));
    }
}
BENCHMARK(BM_BuildSearchStructure);

// One path between two random cells, or from the street into the building.
void BM_PathQuery(benchmark::State& state) {
    ManualClock clock;
    World world(clock);
    NavGraph& graph = world.GetService<NavGraph>();
    Lay(graph);
    Random random(7);
    for (auto _ : state) {
        // A statement of its own fixes the order of the random draws; as two arguments of one call
        // they could come in either order.
        const Vector3 from = random.Range(0, 4) == 0 ? Vector3{-10, 0, -2.5f} : AnyCell(random);
        benchmark::DoNotOptimize(graph.CalculatePath(from, AnyCell(random), 0));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PathQuery);

// A frame of 200 walking hobos; whoever arrives is sent to another cell at once.
void BM_AgentsFrame(benchmark::State& state) {
    ManualClock clock;
    World world(clock);
    Lay(world.GetService<NavGraph>());
    Random random(11);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 200; ++i) {
        GameObject& o = world.CreateGameObject("hobo");
        o.transform().SetPosition(AnyCell(random));
        auto& agent = o.AddComponent<NavMeshAgent>();
        agent.speed = 6;
        agent.SetDestination(AnyCell(random));
        agents.push_back(&agent);
    }
    for (auto _ : state) {
        // Time moves only here: at speed 6 an agent covers at most 0.1 units a frame.
        clock.Advance(1.0 / 60.0);
        world.Step();
        for (NavMeshAgent* agent : agents)
            if (agent->RemainingDistance() <= agent->stoppingDistance) agent->SetDestination(AnyCell(random));
    }
    // An item is one agent in one frame; 200 must match the number created above.
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_AgentsFrame);

}  // namespace
