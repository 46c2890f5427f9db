/*
 * Turns the validity of the clock into a running or frozen game, checked on the first frame and
 * whenever ManagerTime raises Updated. The hooks come last, so subscribers find the lock and the
 * time scale already set.
 */
#include "framework/connection/ManagerConnection.h"

#include "framework/camera/ManagerCamera.h"
#include "framework/clock/ManagerTime.h"
#include "framework/registries/Static_Managers.h"
#include "platform/time/Time.h"

void ManagerConnection::OnCreate() { Static_Managers::Publish(*this); }

void ManagerConnection::OnFirstFrame() {
    updated = ManagerTime::OnUpdate().Subscribe([this] { UpdateConnectionStatus(); });
    // Covers a synchronisation that ended before the subscription above.
    UpdateConnectionStatus();
}

bool ManagerConnection::IsConnected() { return ManagerTime::IsValid(); }

void ManagerConnection::UpdateConnectionStatus() {
    ManagerCamera* camera = Static_Managers::ManagerCamera();
    if (IsConnected()) {
        if (camera) camera->locker.RemoveLock(CameraLocker::LockType::CONNECTION, this);
        platform::Time::SetTimeScale(1);
        ConnectionBack.Invoke();
    } else {
        if (camera) camera->locker.AddLock(CameraLocker::LockType::CONNECTION, this);
        platform::Time::SetTimeScale(0);
        ConnectionLost.Invoke();
    }
}
