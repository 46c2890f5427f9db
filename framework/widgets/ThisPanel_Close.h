#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/ui/EventHandlers.h"

// Closes a panel when the player taps elsewhere: runs actionClose when its UI
// element loses selection.
class ThisPanel_Close : public platform::Component, public platform::ui::IDeselectHandler {
public:
    std::function<void()> actionClose;

    void OnDeselect() override;
};
