/*
 * Derives one of four states from the control's flags and the canvas groups above it, then moves
 * the target graphic's tint towards that state's colour. The event handlers set a flag and call
 * Transition, which records the state and starts a fade; OnFrame advances the fade, and starts a
 * new one when the state or target changed without an event. OnDisable clears the touch and
 * selection flags, and OnEnable applies the colour without a fade.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    // The walk starts at the control's own object and skips disabled groups. A group that ignores
    // its parents ends it with true, so one switched off higher up no longer counts.
    for (const Transform* t = &transform(); t; t = t->GetParent()) {
        for (const auto& c : t->gameObject().Components()) {
            auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (!group || !c->IsActiveAndEnabled()) continue;
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}

void Selectable::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    if (!interactable) selected = false;
    if (IsActiveAndEnabled()) Transition(false);
}

Selectable::State Selectable::CurrentState() const {
    // The order is the priority: a disabled control shows Disabled even while held, and a selected
    // one shows Pressed until the touch ends or leaves.
    if (!IsInteractable()) return State::Disabled;
    if (IsPressed()) return State::Pressed;
    if (selected) return State::Selected;
    return State::Normal;
}

Color Selectable::StateColor(State state) const {
    Color c;
    switch (state) {
        case State::Normal:
            c = colors.normalColor;
            break;
        case State::Pressed:
            c = colors.pressedColor;
            break;
        case State::Selected:
            c = colors.selectedColor;
            break;
        case State::Disabled:
            c = colors.disabledColor;
            break;
    }
    const float m = colors.colorMultiplier;
    // Each channel is capped at 1 after multiplying: 0.784 with a multiplier of 2 gives 1, not
    // 1.568.
    return {std::min(1.0f, c.r * m), std::min(1.0f, c.g * m), std::min(1.0f, c.b * m), std::min(1.0f, c.a * m)};
}

void Selectable::Transition(bool instant) {
    shown = CurrentState();
    Graphic* target = targetGraphic.Get();
    shownOn = target;
    if (!target) return;
    fadeTo = StateColor(shown);
    // Starting from the present tint lets a fade that interrupts another go on without a jump.
    fadeFrom = target->tint;
    fadeElapsed = 0;
    fadeLength = instant ? 0 : colors.fadeDuration;
    // With a length of 0 this sets the final colour now; otherwise the tint stays as it is until
    // time passes.
    StepFade(0);
}

void Selectable::StepFade(float seconds) {
    Graphic* target = targetGraphic.Get();
    if (!target) return;
    fadeElapsed += seconds;
    const float t = fadeLength > 0 ? std::min(1.0f, fadeElapsed / fadeLength) : 1;
    target->tint = Color::Lerp(fadeFrom, fadeTo, t);
}

void Selectable::OnEnable() { Transition(true); }

void Selectable::OnDisable() {
    pointerDown = pointerInside = selected = false;
    if (Graphic* target = targetGraphic.Get()) target->tint = Color::White();
}

void Selectable::OnFrame() {
    // Canvas groups and the target can change behind the control's back.
    if (CurrentState() != shown || targetGraphic.Get() != shownOn) Transition(false);
    StepFade(gameObject().GetWorld().time.unscaledDeltaTime);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) gameObject().GetWorld().GetService<EventSystem>().SetSelectedGameObject(&gameObject());
    // Noted even while not interactable, so a control switched on under a held touch shows
    // Pressed.
    pointerDown = true;
    Transition(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown = false;
    Transition(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside = true;
    Transition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside = false;
    Transition(false);
}

void Selectable::OnSelect() {
    selected = true;
    Transition(false);
}

void Selectable::OnDeselect() {
    selected = false;
    Transition(false);
}

}  // namespace platform::ui
