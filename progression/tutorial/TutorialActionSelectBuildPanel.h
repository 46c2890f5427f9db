#pragma once

#include <memory>

#include "progression/tutorial/TutorialAction.h"

// Scrolls the open build panel to the card of the target's name, every touch held off meanwhile,
// and completes when the list has arrived; a locked list then stays where it is.
class TutorialActionSelectBuildPanel final : public TutorialAction {
public:
    explicit TutorialActionSelectBuildPanel(bool locked) : locked(locked) {}

    bool Setup(ManagerTutorial& tutorial, const std::string& target) override;
    void Skip() override;

private:
    void OnSelected();

    bool locked;
    // Dropped with the action, so that a late arrival reaches no action.
    std::shared_ptr<TutorialActionSelectBuildPanel*> self;
};
