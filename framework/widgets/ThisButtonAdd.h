#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineRunner.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

// The label of the shared token-or-ad button and, while the player has no tokens,
// the wait of up to WAIT_FOR_ADD seconds of real time for a rewarded video, with
// dots running on the label. The owning panel wires the click and the interactable
// state with tokens; this component never pays anything.
class ThisButtonAdd : public platform::Component {
public:
    static constexpr int INIT_LAST_TOKENS = -1;
    static constexpr int THROBBERY_COUNT = 3;
    static constexpr float THROBBERY_SPEED = 0.5f;
    static constexpr int WAIT_FOR_ADD = 3;

    platform::Ref<platform::ui::Text> buttonText;
    platform::Ref<platform::ui::Button> button;
    bool checking = false;
    std::string buttonTextSet;

    // A non-empty text replaces the stored one; it shows at once unless a check runs.
    void SetButtonText(const std::string& text);
    // Starts a check on an active button; a non-empty text replaces the stored one.
    void CheckAvailabilityAdd(const std::string& text);
    // Ends a running check and shows the stored text (replaced by a non-empty text);
    // the interactable state is left to the caller.
    void StopCheckingAndSetText(const std::string& text);

    void OnCreate() override;
    // A check cut short by the panel closing ends as if stopped, so the button does
    // not stay in "checking" with dots on it.
    void OnDisable() override;

private:
    platform::Routine Check();
    void StoreText(const std::string& text);
    void EndCheck();

    platform::RoutineHandle checkRoutine;
};
