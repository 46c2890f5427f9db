#include "framework/connection/ThisPanel_Connection.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void ThisPanel_Connection::PanelOpen() { gameObject().SetActive(true); }

void ThisPanel_Connection::PanelClose() {
    // Hiding the object also stops the dots.
    gameObject().SetActive(false);
}

void ThisPanel_Connection::CheckConnection() {
    StopRoutine(animation);
    animation = StartRoutine(AnimationThroberry());
}

platform::Routine ThisPanel_Connection::AnimationThroberry() {
    if (buttonRefresh) buttonRefresh->SetInteractable(false);
    if (textButtonRefresh) textButtonRefresh->SetText("");
    for (int step = 0;;) {
        if (textButtonRefresh) textButtonRefresh->Append(".");
        co_await platform::WaitRealtime(THROBBERY_SPEED);
        if (++step == THROBBERY_COUNT) {
            if (textButtonRefresh) textButtonRefresh->SetText("");
            step = 0;
        }
    }
}
