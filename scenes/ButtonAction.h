#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/events/Subscription.h"

namespace platform::ui {
class Button;
}

// What an editor binds to a button's click: set on the button's object, it calls
// its action on every click for as long as the object lives.
class ButtonAction : public platform::Component {
public:
    std::function<void()> action;

    void OnCreate() override;

private:
    platform::Subscription click;
};

// The button calls the action on every click.
void OnClick(platform::ui::Button& button, std::function<void()> action);
