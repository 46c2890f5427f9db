#include "hobos/ThisPanelAllHobosShow.h"

#include "framework/camera/ManagerCamera.h"
#include "hobos/ThisPanelAllHobos.h"
#include "platform/core/GameObject.h"

void ThisPanelAllHobosShow::ShowPanel() {
    if (managerCamera) {
        managerCamera->SwallowTouch();
        // The list's own lock: its close removes it.
        managerCamera->locker.AddLock(CameraLocker::LockType::POPUP, panel.Get());
        managerCamera->ChangeToMainCM();
    }
    if (panel) panel->ShowPanel();
}

void ThisPanelAllHobosShow::ClosePanel() {
    if (!panel) return;
    // At once, but whole: the backlight and the lock taken above go with the cards.
    if (managerCamera) managerCamera->locker.RemoveLock(CameraLocker::LockType::POPUP, panel.Get());
    panel->ClosePanelAction();
}
