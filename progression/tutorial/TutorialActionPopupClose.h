#pragma once

#include <vector>

#include "platform/events/Subscription.h"
#include "progression/tutorial/TutorialAction.h"

// Completes when the dialog or the info popup closes.
class TutorialActionPopupClose final : public TutorialAction {
public:
    bool Setup(ManagerTutorial& tutorial, const std::string& target) override;
    void Skip() override { listening.clear(); }

private:
    std::vector<platform::Subscription> listening;
};
