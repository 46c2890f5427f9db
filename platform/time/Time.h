#pragma once

#include <cstdint>

namespace platform {

class Clock;

// The frame times of the running world. Scaled time follows the time scale
// (0 freezes the game); real time always runs.
class Time {
public:
    // A frame longer than this counts as this much scaled time, so a stall does
    // not throw the game forward; real time still advances in full.
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;

    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double TimeSinceStart();         // scaled seconds since start-up
    static double RealtimeSinceStartup();   // real seconds since start-up
    static float TimeScale();
    static void SetTimeScale(float scale);
    static std::int64_t FrameCount();
    // The device's wall clock: Unix seconds (UTC) and the local offset at that moment.
    static std::int64_t UtcNowSeconds();
    static std::int64_t UtcNowMillis();
    static int LocalOffsetSeconds(std::int64_t unixSeconds);
};

// The state behind Time, one per world.
struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double realtime = 0;
    float timeScale = 1;
    std::int64_t frameCount = 0;
    double startMonotonic = 0;
    double lastMonotonic = 0;
    Clock* clock = nullptr;

    void Begin(Clock& c);
    void Advance();   // at the start of every frame
};

} // namespace platform
