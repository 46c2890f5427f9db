#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"

class ThisPanelAllHobosShow;
namespace platform::ui {
class Button;
}

// The view of an open slot card: its button opens the hobo list, which closes when a hobo is picked.
class ScavengeAssignPanel : public platform::Component {
public:
    // Editor-set.
    platform::Ref<platform::ui::Button> m_button;
    platform::Ref<ThisPanelAllHobosShow> m_showAllHobosPanel;

    void OnCreate() override;
    void OpenAllHobosPanel();
    void CloseAllHobosPanel();

private:
    platform::Subscription click;
    platform::Subscription picked;
};
