#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/time/Clock.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace {

using namespace platform;

constexpr double frame = 1.0 / 60.0;

// Durations spread a little so that loops do not all turn in the same frame.
float Duration(int index) { return 0.5f + static_cast<float>(index % 7) * 0.1f; }

// Items are tweens updated.
void RunFrames(benchmark::State& state, ManualClock& clock, World& world, std::int64_t tweens) {
    for (auto _ : state) {
        clock.Advance(frame);
        world.Step();
    }
    state.SetItemsProcessed(state.iterations() * tweens);
}

// The frame without tweens, for comparison.
void EmptyFrame(benchmark::State& state) {
    ManualClock clock;
    World world(clock);
    RunFrames(state, clock, world, 0);
}
BENCHMARK(EmptyFrame);

// Endless back-and-forth float tweens through a getter and a setter.
void UpdateFloatTweens(benchmark::State& state) {
    ManualClock clock;
    World world(clock);
    std::vector<float> values(static_cast<std::size_t>(state.range(0)));
    for (int i = 0; i < static_cast<int>(values.size()); ++i) {
        float& v = values[static_cast<std::size_t>(i)];
        Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1, Duration(i))
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
    RunFrames(state, clock, world, state.range(0));
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(UpdateFloatTweens)->Arg(1000);

// Endless moves of objects, each targeted at its object (the life check runs every step).
void UpdateTransformMoves(benchmark::State& state) {
    ManualClock clock;
    World world(clock);
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& o = world.CreateGameObject("Mover");
        TransformTweens::LocalMove(o.transform(), {10, 5, 0}, Duration(i)).SetLoops(-1, LoopType::Yoyo);
    }
    RunFrames(state, clock, world, state.range(0));
}
BENCHMARK(UpdateTransformMoves)->Arg(1000);

// Endless pulses: sequences of a scale up and back down, as the HUD and the panels play them.
void UpdatePulseSequences(benchmark::State& state) {
    ManualClock clock;
    World world(clock);
    for (int i = 0; i < state.range(0); ++i) {
        Transform& t = world.CreateGameObject("Pulse").transform();
        Sequence pulse = Tweens::NewSequence();
        pulse.Append(TransformTweens::Scale(t, 1.25f, Duration(i)).SetEase(Ease::InOutCubic))
            .Append(TransformTweens::Scale(t, 1, Duration(i)).SetEase(Ease::InOutCubic))
            .SetLoops(-1);
    }
    RunFrames(state, clock, world, state.range(0));
}
BENCHMARK(UpdatePulseSequences)->Arg(1000);

}  // namespace
