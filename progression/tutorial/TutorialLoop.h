#pragma once

#include <functional>

#include "platform/tween/Sequence.h"

// An endless check of a tutorial action, every interval seconds; it stops with its owner, so that
// no check outlives the action it calls back.
class TutorialLoop {
public:
    TutorialLoop() = default;
    TutorialLoop(const TutorialLoop&) = delete;
    TutorialLoop& operator=(const TutorialLoop&) = delete;
    ~TutorialLoop() { Stop(); }

    // checkFirst: the first call comes at once, else after the first interval.
    void Start(float interval, std::function<void()> check, bool checkFirst = false);
    void Stop() { loop.Kill(); }

private:
    platform::Sequence loop;
};
