#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/events/Hook.h"
#include "platform/input/Input.h"

class ManagerTutorial;

// One thing a tutorial step waits for the player to do. The driver makes it, links its
// completion, sets it up on the step's target and then hands it every frame's first touch.
class TutorialAction {
public:
    TutorialAction() = default;
    TutorialAction(const TutorialAction&) = delete;
    TutorialAction& operator=(const TutorialAction&) = delete;
    virtual ~TutorialAction() = default;

    // Raised once, when the player has done what the action waits for.
    platform::Hook<> OnCompleted;

    // Prepares the action; false when its target is not there, so it could never complete
    // (the action has then set nothing up).
    virtual bool Setup(ManagerTutorial& tutorial, const std::string& target) = 0;
    // The step's options: "flip_arrow" flips the arrow, "gui_blend" shows the overlay (hidden
    // when the step does not ask for it). Fails when config is no JSON object.
    void HandleConfig(const nlohmann::json& config);
    virtual void HandleTouch(const platform::Touch&) {}
    // Undoes the set-up without completing.
    virtual void Skip() = 0;

    bool Completed() const { return completed; }

protected:
    void Complete();

    ManagerTutorial* tutorialManager = nullptr;

private:
    bool completed = false;
};
