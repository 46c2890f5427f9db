#include "hobos/ThisPanelAllHobosShow.h"

#include "framework/camera/ManagerCamera.h"
#include "hobos/ThisPanelAllHobos.h"
#include "hobos/ThisPanelHoboStats.h"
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
    panel->gameObject().SetActive(false);
    // Hidden cards film for nobody.
    for (ThisPanelHoboStats* card : panel->Cards()) card->ReleasePortrait();
}
