/*
 * Keeps a popup's camera lock and its completion event in step with the open flag. Opening over an
 * open popup closes that one first, so its completion is still raised and its lock is given back
 * before a new one is taken.
 */
#include "progression/tutorial/TutorialPopup.h"

#include "framework/camera/ManagerCamera.h"
#include "framework/registries/Static_Managers.h"
#include "platform/core/Log.h"

bool TutorialPopup::PanelOpen(const std::string& id) {
    if (open) PanelClose();
    if (!Fill(id)) {
        platform::Log::Error("The tutorial popup " + gameObject().name + " has no row \"" + id + "\"");
        return false;
    }
    open = true;
    if (locksCamera)
        if (ManagerCamera* camera = Static_Managers::ManagerCamera()) camera->locker.AddLock(CameraLocker::LockType::POPUP, this);
    return true;
}

void TutorialPopup::PanelClose() {
    if (!open) return;
    // Cleared before Hide and the event, so a nested PanelClose returns at once.
    open = false;
    Hide();
    if (locksCamera)
        if (ManagerCamera* camera = Static_Managers::ManagerCamera()) {
            camera->locker.RemoveLock(CameraLocker::LockType::POPUP, this);
            // The release of the closing tap is no tap on the world.
            camera->SwallowTouch();
        }
    OnPopupCompleted.Invoke();
}
