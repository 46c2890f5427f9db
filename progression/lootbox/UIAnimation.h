#pragma once

#include "platform/events/Hook.h"

// One step of an animated sequence: it runs, takes taps and ends by finishing or by being cut short.
class UIAnimation {
public:
    using OnFinishedDelegate = platform::Hook<>;
    using OnSkippedDelegate = platform::Hook<>;

    OnFinishedDelegate OnFinish;
    OnSkippedDelegate OnSkip;

    virtual ~UIAnimation() = default;
    virtual void Start() = 0;
    // A tap on the screen while the step runs.
    virtual void Touch() = 0;
    // Whether a skip may pass over this step without running it.
    virtual bool Skipable() const = 0;

protected:
    void Finished() { OnFinish.Invoke(); }
    void Skipped() { OnSkip.Invoke(); }
};
