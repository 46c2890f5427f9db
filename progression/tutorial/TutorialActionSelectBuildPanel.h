#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/events/Hook.h"
#include "progression/tutorial/TutorialAction.h"

// What the step asks of the build panel: the one that is open and holds the card takes it.
struct BuildCardRequest {
    std::string card;
    bool locked = false;
    std::function<void()> onArrived;
    bool taken = false;
};

// Scrolls the open build panel to the card of the target's name, every touch held off meanwhile,
// and completes when the list has arrived; a locked list then stays where it is.
class TutorialActionSelectBuildPanel final : public TutorialAction {
public:
    static inline platform::Hook<BuildCardRequest&> CardAsked;

    explicit TutorialActionSelectBuildPanel(bool locked) : locked(locked) {}

    bool Setup(ManagerTutorial& tutorial, const std::string& target) override;
    void Skip() override;

private:
    void OnSelected();

    bool locked;
    // Dropped with the action, so that a late arrival reaches no action.
    std::shared_ptr<TutorialActionSelectBuildPanel*> self;
};
