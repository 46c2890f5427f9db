/*
 * Copies the settings into the controls when the popup opens, writes control changes back through
 * SettingsManager, and saves on hiding and on destruction. OnCreate registers the instance in
 * Static_Panels, which is how the static SetEscapePressedThisFrame reaches it. The POPUP lock
 * taken in OpenView is released in HideView, so closing has to end there.
 */
#include "framework/settings/SettingsView.h"

#include "framework/camera/ManagerCamera.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "framework/settings/ExitGameView.h"
#include "framework/settings/SettingsManager.h"
#include "framework/widgets/UIAppearEffectBase.h"
#include "platform/app/OpenUrl.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

// The mark must be set before this frame's OnLateFrame reads it; set later, it would swallow a
// press in the next frame instead. With no view registered the call does nothing.
void SettingsView::SetEscapePressedThisFrame() {
    if (SettingsView* view = Static_Panels::s_settingsView.Get()) view->m_escapePressedThisFrame = true;
}

void SettingsView::OnCreate() { Static_Panels::s_settingsView = this; }

void SettingsView::OnDestroy() {
    // An edit made while the popup was open is kept when the scene goes.
    if (SettingsManager* s = settings.Get()) s->SavePrefs();
}

void SettingsView::OnFirstFrame() {
    settings = Static_Managers::SettingsManager();
    auto onClick = [this](const platform::Ref<platform::ui::Button>& button, auto action) {
        if (button) subscriptions.push_back(button->onClick.Subscribe(action));
    };
    onClick(m_leaveButton, [this] {
        if (m_exitGameView) m_exitGameView->OpenView();
    });
    for (const auto* close : {&m_applyButton, &m_closeButton, &m_backgroundCloseButton})
        onClick(*close, [this] { CloseView(); });
    onClick(m_policyGoToButton, [this] { platform::OpenUrl(m_siteAddress + "/privacy-policy/"); });
    onClick(m_termsGoToButton, [this] { platform::OpenUrl(m_siteAddress + "/terms-of-service/"); });
    for (const auto* toggle : {&m_soundToggle, &m_musicToggle, &m_notificationToggle})
        if (*toggle)
            subscriptions.push_back((*toggle)->onValueChanged.Subscribe([this](bool) {
                // All three toggles share this handler, which writes every setting and refreshes
                // both handles. The sliders need only the first step, as moving one switches
                // nothing on or off.
                OnSettingsEdited();
                ShowSliderHandles();
            }));
    for (const auto* slider : {&m_soundSlider, &m_musicSlider})
        if (*slider)
            subscriptions.push_back((*slider)->onValueChanged.Subscribe([this](float) { OnSettingsEdited(); }));
}

void SettingsView::OnLateFrame() {
    // A popup that owns the screen holds a popup lock: the key is its own even if it ignores it.
    const ManagerCamera* camera = Static_Managers::ManagerCamera();
    const bool popupUp = camera && camera->locker.Holds(CameraLocker::LockType::POPUP);
    if (platform::Input::GetKeyDown(platform::Key::Escape) && !m_escapePressedThisFrame && !TutorialRunning() &&
        !IsShown() && !popupUp)
        OpenView();
    // Cleared whether or not the popup opened, or an old mark would block a later press.
    m_escapePressedThisFrame = false;
}

bool SettingsView::IsShown() const { return m_view && m_view->IsActiveSelf(); }

void SettingsView::OpenView() {
    if (m_view) m_view->SetActive(true);
    // Each control set to a new value runs its change handler; the first opening's are ignored.
    if (SettingsManager* s = settings.Get()) {
        if (m_soundToggle) m_soundToggle->SetIsOn(s->SoundsEnabled());
        if (m_musicToggle) m_musicToggle->SetIsOn(s->MusicEnabled());
        if (m_notificationToggle) m_notificationToggle->SetIsOn(s->Notification());
        // The raw volumes keep a switched-off sound's slider at its stored level. SoundsVolume
        // would give 0 here, and the next edit would store that 0.
        if (m_soundSlider) m_soundSlider->SetValue(s->SoundsVolumeRaw());
        if (m_musicSlider) m_musicSlider->SetValue(s->MusicVolumeRaw());
    }
    // Called directly as well, because a toggle that already had the right value runs no handler.
    ShowSliderHandles();
    // HideView must remove the lock with the same type and owner.
    if (ManagerCamera* camera = Static_Managers::ManagerCamera()) camera->locker.AddLock(CameraLocker::LockType::POPUP, this);
    // Cleared only after the controls are filled; from here on a control's change counts as an
    // edit.
    m_firstUse = false;
}

void SettingsView::CloseView() {
    if (m_isClosing.IsClosing()) return;
    // HideView is handed on as the final step, so the lock and the save wait for the effect.
    if (m_dissapearEffect)
        m_isClosing.Close(*m_dissapearEffect, [this] { HideView(); });
    else
        HideView();
}

void SettingsView::HideView() {
    if (m_view) m_view->SetActive(false);
    if (ManagerCamera* camera = Static_Managers::ManagerCamera()) {
        camera->locker.RemoveLock(CameraLocker::LockType::POPUP, this);
        camera->SwallowTouch();  // the closing touch stays off the world
    }
    if (SettingsManager* s = settings.Get()) s->SavePrefs();
}

void SettingsView::OnSettingsEdited() {
    // While the first opening fills the controls one by one, the rest still hold their initial
    // values. Without this return, a toggle changing first would write a slider still at 0 over a
    // stored volume of 0.8.
    if (m_firstUse) return;
    SettingsManager* s = settings.Get();
    if (!s) return;
    // A control left unset yields the current setting, so editing another control does not change
    // it.
    auto on = [](const platform::Ref<platform::ui::Toggle>& t, bool fallback) { return t ? t->GetIsOn() : fallback; };
    auto value = [](const platform::Ref<platform::ui::Slider>& v, float fallback) {
        return v ? v->GetValue() : fallback;
    };
    s->SetSettings(on(m_soundToggle, s->SoundsEnabled()), value(m_soundSlider, s->SoundsVolumeRaw()),
                   on(m_musicToggle, s->MusicEnabled()), value(m_musicSlider, s->MusicVolumeRaw()),
                   on(m_notificationToggle, s->Notification()));
}

// Hiding a handle leaves the slider's value alone, so the volume survives switching off and on.
void SettingsView::ShowSliderHandles() {
    if (m_soundSliderHandle && m_soundToggle) m_soundSliderHandle->SetActive(m_soundToggle->GetIsOn());
    if (m_musicSliderHandle && m_musicToggle) m_musicSliderHandle->SetActive(m_musicToggle->GetIsOn());
}
