#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Hook.h"
#include "platform/events/Subscription.h"

class ThisPanel_Connection;

// Freezes the game while the clock is not valid: time scale 0, the camera locked,
// the connection panel shown.
class ManagerConnection : public platform::Component {
public:
    static ManagerConnection* GetInstance() { return instance; }
    // Raised once the freeze is lifted (the connection panel closed): what was shown frozen, such
    // as the open collect panels, is set up again.
    static inline platform::Hook<> ConnectionBack;

    // Editor-set.
    platform::Ref<ThisPanel_Connection> panelConnection;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    static bool IsConnected();
    void UpdateConnectionStatus();

private:
    platform::Subscription updated;
    static inline ManagerConnection* instance = nullptr;
};
