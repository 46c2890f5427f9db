/*
 * Shows a panel with animated dots while the clock is not valid and hides it once it is. The hooks
 * are subscribed from construction on, and each ConnectionLost opens the panel and restarts the
 * animation.
 */
#include "framework/connection/ThisPanel_Connection.h"

#include "framework/clock/ManagerTime.h"
#include "framework/connection/ManagerConnection.h"
#include "framework/registries/Static_Managers.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

ThisPanel_Connection::ThisPanel_Connection()
    : lost(ManagerConnection::ConnectionLost.Subscribe([this] {
          // Opened first, so that the animation starts on an active object.
          PanelOpen();
          CheckConnection();
      })),
      back(ManagerConnection::ConnectionBack.Subscribe([this] { PanelClose(); })) {}

void ThisPanel_Connection::PanelOpen() {
    ShowOfflineHint();
    gameObject().SetActive(true);
}

void ThisPanel_Connection::ShowOfflineHint() {
    const ManagerTime* clock = Static_Managers::ManagerTime();
    if (offlineHint) offlineHint->SetActive(clock && clock->failedTries > 0);
}

void ThisPanel_Connection::PanelClose() {
    // Hiding the object also stops the dots.
    gameObject().SetActive(false);
}

void ThisPanel_Connection::CheckConnection() {
    // Without this, a second ConnectionLost would leave two loops adding dots to the same text.
    StopRoutine(animation);
    animation = StartRoutine(AnimationThroberry());
}

platform::Routine ThisPanel_Connection::AnimationThroberry() {
    if (buttonRefresh) buttonRefresh->SetInteractable(false);
    if (textButtonRefresh) textButtonRefresh->SetText("");
    for (int step = 0;;) {
        if (textButtonRefresh) textButtonRefresh->Append(".");
        // Real time, because ConnectionLost is raised at time scale 0.
        co_await platform::WaitRealtime(THROBBERY_SPEED);
        // Tries may fail while the panel is open, so the hint is checked at each step.
        ShowOfflineHint();
        if (++step == THROBBERY_COUNT) {
            if (textButtonRefresh) textButtonRefresh->SetText("");
            step = 0;
        }
    }
}
