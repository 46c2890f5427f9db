#pragma once

#include "progression/tutorial/TutorialAction.h"

// Completes on the next press of a finger. A target path below the UI canvas gets the arrow.
class TutorialActionAnyClick final : public TutorialAction {
public:
    bool Setup(ManagerTutorial& tutorial, const std::string& target) override;
    void HandleTouch(const platform::Touch&) override;
    void Skip() override;

private:
    bool arrowShown = false;
};
