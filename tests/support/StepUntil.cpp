/*
 * Alternates frames with short real sleeps, testing the condition before the deadline, so one that
 * already holds returns true without a frame, whatever the time limit.
 */
#include "tests/support/StepUntil.h"

#include <chrono>
#include <thread>

namespace testsupport {

bool StepUntil(HeadlessWorld& headless, const std::function<bool()>& done, double dt, double giveUpSeconds) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(giveUpSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= giveUp) return false;
        headless.Step(dt);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace testsupport
