/*
 * Works out each frame's times from a clock and serves them through static calls on the current
 * world's state. Begin must come first, as it stores the clock that the rest read; Advance then
 * fixes the frame's figures until its next call. Real time and UTC are read live.
 */
#include "platform/time/Time.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/World.h"
#include "platform/time/Clock.h"

namespace platform {

namespace {
TimeState& State() { return World::Get().time; }
} // namespace

void TimeState::Begin(Clock& c) {
    clock = &c;
    startMonotonic = lastMonotonic = c.MonotonicSeconds();
}

void TimeState::Advance() {
    const double now = clock->MonotonicSeconds();
    const double real = std::max(0.0, now - lastMonotonic);
    lastMonotonic = now;
    realtime = now - startMonotonic;
    unscaledDeltaTime = static_cast<float>(real);
    // A 2 s stall at scale 0.5 gives 1/3 * 0.5, about 0.17 s.
    deltaTime = std::min(unscaledDeltaTime, Time::maximumDeltaTime) * timeScale;
    time += deltaTime;
    ++frameCount;
}

float Time::DeltaTime() { return State().deltaTime; }
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
double Time::TimeSinceStart() { return State().time; }
double Time::RealtimeSinceStartup() {
    TimeState& s = State();
    // Real time is read live, as an engine does, so waits inside a frame see it move.
    return s.clock->MonotonicSeconds() - s.startMonotonic;
}
float Time::TimeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) {
    // Written this way round so that NaN is refused too.
    if (!(scale >= 0)) throw std::invalid_argument("The time scale must not be negative.");
    State().timeScale = scale;
}
std::int64_t Time::FrameCount() { return State().frameCount; }
std::int64_t Time::UtcNowMillis() { return State().clock->UtcUnixMillis(); }
std::int64_t Time::UtcNowSeconds() {
    const std::int64_t ms = UtcNowMillis();
    // Rounds down, also before 1970: -1 ms gives second -1, not 0.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}
int Time::LocalOffsetSeconds(std::int64_t unixSeconds) { return State().clock->LocalOffsetSeconds(unixSeconds); }

} // namespace platform
