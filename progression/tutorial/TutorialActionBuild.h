#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"
#include "progression/tutorial/TutorialAction.h"

// Completes when the picked card's room is built on the deepest free place of the target's kind
// ("room", else a lift place): the only place the mask leaves open.
class TutorialActionBuild final : public TutorialAction {
public:
    bool Setup(ManagerTutorial& tutorial, const std::string& target) override;
    void Skip() override { Clean(); }

    // The free place with the lowest world y; of equal ones the first.
    static platform::GameObject* SelectPlace(const std::string& target);

private:
    void OnPlaceClicked();
    void Clean();

    platform::Ref<platform::GameObject> selectedPlace;
    platform::Subscription buildListener;
    bool built = false;
    bool setUp = false;
};
