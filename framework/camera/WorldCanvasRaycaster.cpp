/*
 * Registers the canvas's raycaster with the camera on enabling and takes it out on disabling;
 * without a camera or a raycaster, both do nothing.
 */
#include "framework/camera/WorldCanvasRaycaster.h"

#include "framework/camera/ManagerCamera.h"
#include "framework/registries/Static_Managers.h"
#include "platform/ui/GraphicRaycaster.h"

void WorldCanvasRaycaster::OnEnable() {
    ManagerCamera* camera = Static_Managers::ManagerCamera();
    if (camera && raycaster) camera->AddRaycaster(*raycaster);
}

void WorldCanvasRaycaster::OnDisable() {
    ManagerCamera* camera = Static_Managers::ManagerCamera();
    if (camera && raycaster) camera->RemoveRaycaster(*raycaster);
}
