/*
 * Fires onClick for pointer clicks, ignoring them while inactive, disabled or non-interactable.
 */
#include "platform/ui/Button.h"

namespace platform::ui {

void Button::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace platform::ui
