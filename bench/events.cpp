/*
 * Times the dispatch of one RESOURCE event through GameEventBus to 100 handlers, each a component
 * on an object of its own.
 */
#include <benchmark/benchmark.h>

#include "framework/events/GameEventBus.h"
#include "framework/events/ResourceGameEvent.h"
#include "platform/core/World.h"
#include "platform/time/Clock.h"

namespace {

struct Handler : platform::Component {
    int seen = 0;
    void OnResource(GameEvent&) { ++seen; }
};

// One resource event dispatched to 100 registered component handlers.
void BM_DispatchTo100Handlers(benchmark::State& state) {
    platform::ManualClock clock;
    platform::World world(clock);
    auto& bus = world.CreateGameObject("ManagerScripts").AddComponent<GameEventBus>();
    std::vector<Handler*> handlers;
    for (int i = 0; i < 100; ++i) {
        auto& h = world.CreateGameObject("H").AddComponent<Handler>();
        bus.Register(GameEventType::RESOURCE, GameEventCallback::Bind(&h, &Handler::OnResource));
        handlers.push_back(&h);
    }
    for (auto _ : state) {
        // A new event is made for each dispatch, so its construction is part of the time.
        ResourceGameEvent e("can", 1, 10);
        bus.Dispatch(e);
    }
    benchmark::DoNotOptimize(handlers.front()->seen);
    // Counts handler calls, not dispatches: 10 iterations give 1000 items, so the rate shown is
    // per handler.
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_DispatchTo100Handlers);

} // namespace
