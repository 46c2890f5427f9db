#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"

class ThisHuman;
namespace platform::ui {
class Button;
}

// The yes-or-no popup that sends a hobo of the entrance queue away.
class ThisPanelGetRidOf : public platform::Component {
public:
    // Listens for the hobos' go-away icons from the start: hidden, it is not created before it
    // first opens.
    ThisPanelGetRidOf();
    ThisPanelGetRidOf(const ThisPanelGetRidOf&) = delete;
    ThisPanelGetRidOf& operator=(const ThisPanelGetRidOf&) = delete;

    platform::Ref<platform::ui::Button> buttonNo;
    platform::Ref<platform::ui::Button> buttonYes;
    platform::Ref<platform::GameObject> backlight;
    platform::Ref<ThisHuman> human;  // the hobo to send away

    void OnCreate() override;

    bool IsShown() const { return gameObject().IsActiveSelf(); }
    void OpenPanel(ThisHuman& human);
    void ClosePanel();
    // Yes: he walks out, and the shelter's head count is reported.
    void GetRidOf();

private:
    platform::Subscription noClick;
    platform::Subscription yesClick;
    platform::Subscription goAwayAsked;
};
