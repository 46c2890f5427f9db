#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"
#include "platform/routines/RoutineRunner.h"

class ManagerUI;
namespace platform::ui {
class Button;
class Text;
} // namespace platform::ui

// The panel shown while the game waits for its clock: its button's label counts
// dots in real time, so it moves while the game is frozen.
class ThisPanel_Connection : public platform::Component {
public:
    ThisPanel_Connection();

    static constexpr int THROBBERY_COUNT = 3;
    static constexpr double THROBBERY_SPEED = 0.5;   // real seconds a step

    // Editor-set.
    platform::Ref<platform::ui::Text> textButtonRefresh;
    platform::Ref<platform::ui::Button> buttonRefresh;
    platform::Ref<ManagerUI> managerUI;
    // Shown once a try of the clock has failed: how to play on the computer's clock instead.
    platform::Ref<platform::GameObject> offlineHint;

    void PanelOpen();
    void PanelClose();
    void CheckConnection();

private:
    platform::Routine AnimationThroberry();
    void ShowOfflineHint();
    platform::RoutineHandle animation;
    // The freeze's news, held from the start: the panel is hidden, and so not created, until it opens.
    platform::Subscription lost, back;
};
