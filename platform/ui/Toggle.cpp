/*
 * Flips an on/off value when an active, interactable control is clicked, and shows it through the
 * alpha of the mark's tint.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"

namespace platform::ui {

void Toggle::SetIsOn(bool value) {
    if (value == isOn) return;
    SetIsOnWithoutNotify(value);
    // Listeners run last, with value and mark already updated.
    onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    ShowMark();
}

void Toggle::ShowMark() {
    if (Graphic* mark = graphic.Get()) mark->tint.a = isOn ? 1.0f : 0.0f;
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowMark();
}

}  // namespace platform::ui
