/*
 * Opens a copy of a template over the shelter, holds a camera lock while it is up and undoes both
 * on closing. A set panel means open: it stops TipShow from making a second copy and TipHide from
 * running without one. The backlight points back at the tooltip, so its HideToolTip can close it.
 * TipHide may play an effect first, but TipHideAction does the teardown either way.
 */
#include "shelter/ThisTooltip.h"

#include "framework/camera/ManagerCamera.h"
#include "framework/hud/ThisPanelToolTip.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "framework/settings/SettingsView.h"
#include "framework/widgets/UIAppearEffectBase.h"
#include "hobos/ThisPanelHoboStats.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "progression/ManagerTutorial.h"
#include "shelter/ThisPanelRoom.h"
#include "shelter/ThisPanelSchool.h"

void ThisBacklightToolTip::HideToolTip() {
    if (tooltip) tooltip->TipHide();
    if (ManagerCamera* camera = Static_Managers::ManagerCamera()) camera->SwallowTouch();
}

void ThisTooltip::TipShow() {
    if (panel || !canvas) return;
    if (ManagerCamera* camera = Static_Managers::ManagerCamera()) {
        camera->SwallowTouch();
        camera->locker.AddLock(CameraLocker::LockType::POPUP, this);
    }
    if (backlight) backlight->tooltip = this;
    // Made outside the screen; placed in its middle once laid out, at the end of the frame.
    platform::GameObject& copy = platform::World::Get().Instantiate(tooltipTemplate, &canvas->transform());
    copy.name = "ToolTipShow";
    copy.transform().SetPosition(
        {2.0f * static_cast<float>(platform::Screen::Width()), 2.0f * static_cast<float>(platform::Screen::Height()), 0});
    panel = &copy;
    if (backlight) backlight->gameObject().SetActive(true);
    // The routine needs panel to be set, since it gives up when it finds none.
    StartRoutine(UpdatePosition());
    if (ThisPanelRoom* room = Static_Panels::s_panelRoom.Get()) room->PanelClose();
    if (ThisPanelSchool* school = Static_Panels::s_panelSchool.Get()) school->PanelClose();
    if (ThisPanelHoboStats* card = Static_Panels::s_hoboCard.Get(); card && card->gameObject().IsActiveSelf())
        card->ButtonClosePanel();
    if (ManagerCamera* camera = Static_Managers::ManagerCamera()) camera->ChangeToMainCM();
}

platform::Routine ThisTooltip::UpdatePosition() {
    co_await platform::WaitEndOfFrame();
    // The tooltip may have been closed in the frame that opened it.
    if (!panel) co_return;
    // The layout is forced here, while the copy is still off the screen, so that it reaches the
    // middle with its size settled.
    platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(platform::ui::RectTransform::Of(*panel));
    panel->transform().SetPosition({static_cast<float>(platform::Screen::Width() / 2),
                                    static_cast<float>(platform::Screen::Height() / 2), 0});
}

void ThisTooltip::TipHide() {
    if (!panel) return;
    auto* holder = panel->GetComponent<ThisPanelToolTip2>();
    // Without an effect the teardown is immediate. With one, panel stays set until the effect
    // ends, so TipShow does nothing in the meantime.
    if (!holder || !holder->DisappearEffect) {
        TipHideAction();
        return;
    }
    // The callback holds a Ref and tests it, because the component may be gone when the effect
    // ends.
    closer.Close(*holder->DisappearEffect, [self = platform::Ref<ThisTooltip>(this)] {
        if (self) self->TipHideAction();
    });
}

void ThisTooltip::TipHideAction() {
    // Only this tooltip's lock: a popup under it keeps the camera locked.
    if (ManagerCamera* camera = Static_Managers::ManagerCamera()) camera->locker.RemoveLock(CameraLocker::LockType::POPUP, this);
    if (backlight) {
        // The link is cleared only while it still names this tooltip, as another one may have
        // taken it over.
        if (backlight->tooltip.Get() == this) backlight->tooltip = nullptr;
        backlight->gameObject().SetActive(false);
    }
    if (panel) platform::World::Get().Destroy(panel.Get());
    panel = nullptr;
}

void ThisTooltip::OnFrame() {
    if (!panel || !platform::Input::GetKeyDown(platform::Key::Escape) || !ManagerTutorial::NoTutorialRunning()) return;
    SettingsView::SetEscapePressedThisFrame();
    TipHide();
}

void ThisTooltip::OnDestroy() {
    // A tooltip destroyed while open never reaches TipHideAction, and its lock would otherwise
    // stay on the camera.
    if (ManagerCamera* camera = Static_Managers::ManagerCamera()) camera->locker.RemoveLock(CameraLocker::LockType::POPUP, this);
}
