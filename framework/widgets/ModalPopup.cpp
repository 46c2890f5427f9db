/*
 * Show takes a camera lock in this popup's name and activates the backlight and the object.
 * PanelClose leads to PanelCloseAction, directly or at the end of the effect run by the
 * PanelCloser, and that undoes what Show did before calling OnClosed. Backlight taps pass the
 * Answerable check before they reach BackClick.
 */
#include "framework/widgets/ModalPopup.h"

#include "framework/camera/ManagerCamera.h"
#include "framework/registries/Static_Managers.h"
#include "framework/widgets/UIAppearEffectBase.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

void ModalPopup::OnCreate() {
    if (backlightButton)
        backClick = backlightButton->onClick.Subscribe([this] {
            if (Answerable()) BackClick();
        });
}

void ModalPopup::Show() {
    // Its own lock: closing another popup leaves it held.
    if (ManagerCamera* camera = Static_Managers::ManagerCamera())
        camera->locker.AddLock(CameraLocker::LockType::POPUP, this);
    if (backlight) backlight->SetActive(true);
    gameObject().SetActive(true);
}

void ModalPopup::PanelClose() {
    // A popup already hidden must not run its close action, and with it OnClosed, a second time.
    if (!IsShown()) return;
    if (!m_dissapearEffect) {
        PanelCloseAction();
        return;
    }
    closer.Close(*m_dissapearEffect, [self = platform::Ref<ModalPopup>(this)] {
        if (self) self->PanelCloseAction();
    });
}

void ModalPopup::PanelCloseAction() {
    // The closing touch is the popup's to the end: the world under its button sees none of it.
    if (ManagerCamera* camera = Static_Managers::ManagerCamera()) {
        camera->locker.RemoveLock(CameraLocker::LockType::POPUP, this);
        camera->SwallowTouch();
    }
    if (backlight) backlight->SetActive(false);
    gameObject().SetActive(false);
    // Comes last, so an override finds IsShown() false and the popup's lock released.
    OnClosed();
}

void ModalPopup::PanelShake() {
    platform::Transform* box = transform().ChildCount() > 0 ? transform().GetChild(0) : nullptr;
    if (!box) return;
    // Without this, repeated taps would run several shakes on the box at once.
    platform::Tweens::Kill(box->gameObject(), true);
    platform::TransformTweens::ShakePosition(*box, SHAKE_TIME, 20, 10, 90, true);
}
