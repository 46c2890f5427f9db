#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "progression/tutorial/TutorialAction.h"

// Completes on a tap in the mask's hole over one object of the world, which the object then
// receives as the player's own tap: it usually brings the camera to it and opens its panel.
class TutorialActionObjectSelect : public TutorialAction {
public:
    bool Setup(ManagerTutorial& tutorial, const std::string& target) override;
    void Skip() override { Clean(); }

protected:
    virtual platform::GameObject* Find(const std::string& name) const = 0;

private:
    void Selected();
    void Clean();

    platform::Ref<platform::GameObject> targetObject;
    bool setUp = false;
};

// A hobo, by his name.
class TutorialActionHumanSelect final : public TutorialActionObjectSelect {
protected:
    platform::GameObject* Find(const std::string& name) const override;
};

// A room, by its name.
class TutorialActionRoomSelect final : public TutorialActionObjectSelect {
protected:
    platform::GameObject* Find(const std::string& name) const override;
};
