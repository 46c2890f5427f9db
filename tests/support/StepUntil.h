#pragma once

#include <functional>

#include "tests/support/HeadlessWorld.h"

namespace testsupport {

// Steps frames of dt of clock time until done() holds, for work that runs on worker
// threads in real time (network exchanges): each frame also sleeps a little, and it
// gives up after giveUpSeconds of real time. Returns whether done() held.
bool StepUntil(HeadlessWorld& headless, const std::function<bool()>& done, double dt = 0.1, double giveUpSeconds = 15);

} // namespace testsupport
