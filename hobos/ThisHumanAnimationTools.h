#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class ThisHuman;
namespace platform {
class Animator;
}

// Shows in the hobo's hands the tool his animation calls for: the hose while he fights a fire,
// else the tool of his place's animation, else none.
class ThisHumanAnimationTools : public platform::Component {
public:
    platform::Ref<platform::GameObject> lastTool;  // the tool shown now
    platform::Ref<platform::Animator> m_animator;
    platform::Ref<ThisHuman> m_human;

    void OnFirstFrame() override;
    void OnFrame() override;

    // Shows the container's child of that name; a name it lacks hides the shown tool.
    void ToolShow(const std::string& name);
    void ToolHide();
    void ToolTurnOfAll();

private:
    platform::Transform* Container() const;
};
