/*
 * Answers Clock from the operating system: steady_clock for elapsed time, since it never steps
 * back, and system_clock for the date, which can.
 */
#include "platform/time/Clock.h"

#include <chrono>
#include <ctime>

namespace platform {

double SystemClock::MonotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::UtcUnixMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::LocalOffsetSeconds(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    // Seconds east of UTC, daylight saving included: UTC+1 gives 3600.
    return static_cast<int>(local.tm_gmtoff);
}

} // namespace platform
