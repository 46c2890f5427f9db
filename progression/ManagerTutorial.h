#pragma once

#include "platform/core/Component.h"

// The tutorial's state as other subsystems read it. The tutorial itself is not built
// yet; this holds the saved step and publishes the instance.
class ManagerTutorial : public platform::Component {
public:
    // The saved step of a tutorial that has ended.
    static constexpr int FINISHED_STEP = 2147483647;

    int stepToSave = 0;

    // The manager of the running scene, or null.
    static ManagerTutorial* Instance() { return instance; }
    // True when no tutorial runs: the step to save is the finished marker.
    bool TutorialFinished() const { return stepToSave == FINISHED_STEP; }
    // What the back key asks: a scene without a tutorial manager has no tutorial running.
    static bool NoTutorialRunning() { return !instance || instance->TutorialFinished(); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline ManagerTutorial* instance = nullptr;
};
