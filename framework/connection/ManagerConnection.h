#pragma once

#include "platform/core/Component.h"
#include "platform/events/Hook.h"
#include "platform/events/Subscription.h"

// Freezes the game while the clock is not valid: time scale 0, the camera locked, and
// ConnectionLost raised for the connection panel.
class ManagerConnection : public platform::Component {
public:
    // Raised once the freeze is lifted (the connection panel closed): what was shown frozen, such
    // as the open collect panels, is set up again.
    static inline platform::Hook<> ConnectionBack;
    // Raised on every check that finds the clock still not valid, while the game stands frozen.
    static inline platform::Hook<> ConnectionLost;

    void OnCreate() override;
    void OnFirstFrame() override;

    static bool IsConnected();
    void UpdateConnectionStatus();

private:
    platform::Subscription updated;
};
