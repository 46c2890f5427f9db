/*
 * Pointer handlers start scale tweens on the button's transform and share m_scaleTweener, so one
 * tween handle is tracked at a time. A press starts the growth; exit and release both ask for the
 * shrink, which is put off while a tween is active. OnFrame watches the interactable state and
 * snaps the button to scale 1 when it flips, so a button disabled in mid-press does not stay
 * enlarged.
 */
#include "framework/widgets/ButtonScaleUpOnMouseOver.h"

#include "framework/audio/ManagerSounds.h"
#include "framework/registries/Static_Managers.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"

void ButtonScaleUpOnMouseOver::OnCreate() {
    if (!m_button) m_button = gameObject().GetComponent<platform::ui::Button>();
}

void ButtonScaleUpOnMouseOver::OnEnable() {
    effective = IsEffective();
    ResetScale();
}

void ButtonScaleUpOnMouseOver::OnDisable() { ResetScale(); }

void ButtonScaleUpOnMouseOver::OnFrame() {
    const bool now = IsEffective();
    // Only a flip may go on to ResetScale: run every frame, it would kill each tween as soon as it
    // started.
    if (now == effective) return;
    effective = now;
    ResetScale();
}

bool ButtonScaleUpOnMouseOver::IsEffective() const { return m_button && m_button->IsInteractable(); }

void ButtonScaleUpOnMouseOver::OnPointerDown(platform::ui::PointerEventData&) {
    if (IsEffective()) ScaleUp();
}

void ButtonScaleUpOnMouseOver::OnPointerExit(platform::ui::PointerEventData&) {
    if (IsEffective()) ScaleDown();
}

void ButtonScaleUpOnMouseOver::OnPointerUp(platform::ui::PointerEventData&) {
    if (!IsEffective()) return;
    ScaleDown();
    if (ManagerSounds* sounds = Static_Managers::ManagerSounds()) sounds->PlaySound(ManagerSounds::Sound::TAP);
}

void ButtonScaleUpOnMouseOver::ScaleUp() {
    // A new press drops the running tween at once, unlike the shrink, which waits.
    m_scaleTweener.Kill();
    m_scaleTweener = platform::TransformTweens::Scale(m_button->transform(), m_finalScale, m_scaleTime)
                         .SetEase(m_ease)
                         .OnComplete([this] { m_scaleTweener = {}; });
}

void ButtonScaleUpOnMouseOver::ScaleDown() {
    if (m_scaleTweener.IsActive()) {
        // The shrink follows the end of the running tween.
        m_scaleTweener.OnComplete([this] {
            // The handle is cleared first, so the nested call finds no active tween and starts the
            // shrink instead of queuing itself again.
            m_scaleTweener = {};
            ScaleDown();
        });
        return;
    }
    m_scaleTweener = platform::TransformTweens::Scale(m_button->transform(), platform::Vector3{1, 1, 1}, m_scaleTime)
                         .SetEase(m_backCurve)
                         .OnComplete([this] { m_scaleTweener = {}; });
}

void ButtonScaleUpOnMouseOver::ResetScale() {
    // The kill comes before the scale is written, or a running tween would overwrite it on its
    // next step.
    m_scaleTweener.Kill();
    m_scaleTweener = {};
    if (m_button) m_button->transform().localScale = {1, 1, 1};
}
