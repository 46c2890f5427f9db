/*
 * Answers taps on disabled buttons with a message. ButtonRefusal asks its reason function and
 * passes a non-empty answer to the HintLine registered in Static_Panels, which hides it once its
 * deadline passes.
 */
#include "framework/widgets/ButtonRefusal.h"

#include "framework/registries/Static_Panels.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void HintLine::OnCreate() { Static_Panels::s_hintLine = this; }

// A new message replaces the old one and restarts the time: shown at 10.0 and again at 11.0, the
// line hides at 13.5.
void HintLine::Show(const std::string& message) {
    shownMessage = message;
    hideAt = platform::Time::RealtimeSinceStartup() + SHOW_SECONDS;
    if (text) text->SetText(message);
    if (plate) plate->SetActive(true);
}

bool HintLine::IsShown() const { return plate && plate->IsActiveSelf(); }

void HintLine::OnFrame() {
    // IsShown also proves that plate is set before it is used.
    if (IsShown() && platform::Time::RealtimeSinceStartup() >= hideAt) plate->SetActive(false);
}

void ButtonRefusal::OnCreate() {
    if (!button) button = gameObject().GetComponent<platform::ui::Button>();
    if (!caption) caption = gameObject().GetComponentInChildren<platform::ui::Text>(true);
}

void ButtonRefusal::OnFrame() {
    if (!button || !caption) return;
    // Read anew each frame, so the caption follows the button without being notified.
    caption->tint.a = button->IsInteractable() ? 1.0f : DISABLED_CAPTION_ALPHA;
}

void ButtonRefusal::OnPointerClick(platform::ui::PointerEventData&) {
    if (!button || button->IsInteractable() || !reason) return;
    const std::string why = reason();
    if (HintLine* hint = Static_Panels::s_hintLine.Get(); hint && !why.empty()) hint->Show(why);
}
