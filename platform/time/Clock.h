#pragma once

#include <cstdint>

namespace platform {

// Where the world reads time from. The system clock in the game; a manual clock
// in tests, so that hours of play run in milliseconds.
class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic seconds from an arbitrary origin.
    virtual double MonotonicSeconds() = 0;
    // The device's wall clock, Unix milliseconds (UTC).
    virtual std::int64_t UtcUnixMillis() = 0;
    // The device's local offset from UTC at that instant, in seconds.
    virtual int LocalOffsetSeconds(std::int64_t unixSeconds) = 0;
};

class SystemClock final : public Clock {
public:
    double MonotonicSeconds() override;
    std::int64_t UtcUnixMillis() override;
    int LocalOffsetSeconds(std::int64_t unixSeconds) override;
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t utcUnixMillis = 1'767'225'600'000, int localOffsetSeconds = 0)
        : utcMillis(utcUnixMillis), offset(localOffsetSeconds) {}

    void Advance(double seconds) {
        monotonic += seconds;
        utcMillis += static_cast<std::int64_t>(seconds * 1000.0);
    }
    void SetUtcUnixMillis(std::int64_t millis) { utcMillis = millis; }
    void SetLocalOffsetSeconds(int seconds) { offset = seconds; }

    double MonotonicSeconds() override { return monotonic; }
    std::int64_t UtcUnixMillis() override { return utcMillis; }
    int LocalOffsetSeconds(std::int64_t) override { return offset; }

private:
    double monotonic = 0;
    std::int64_t utcMillis;
    int offset;
};

} // namespace platform
