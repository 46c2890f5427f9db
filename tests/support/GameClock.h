#pragma once

#include <cstdint>

#include "framework/clock/ManagerTime.h"
#include "platform/time/Time.h"
#include "tests/support/HeadlessWorld.h"

namespace testsupport {

// The game clock reads t for the rest of the current real second.
inline void ClockAt(ManagerTime& time, std::int64_t t) {
    time.lastSyncedTime = t;
    time.lastSyncTime = platform::Time::RealtimeSinceStartup() + 1e-6;
}

// One frame with the game clock at t.
inline void FrameAt(HeadlessWorld& headless, ManagerTime& time, std::int64_t t) {
    ClockAt(time, t);
    headless.Step();
}

}  // namespace testsupport
