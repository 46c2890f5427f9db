#pragma once

#include "platform/core/World.h"
#include "platform/time/Clock.h"

namespace bench {

// A world on a manual clock, stepped a sixtieth of a second at a time.
struct BenchWorld {
    platform::ManualClock clock;
    platform::World world{clock};

    void Step() {
        clock.Advance(1.0 / 60.0);
        world.Step();
    }
};

} // namespace bench
