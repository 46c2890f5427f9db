#pragma once

#include "scenes/GameScenes.h"

class ContentLibrary;
class ManagerUI;
class ThisPanelRoom;
namespace platform {
class Transform;
}

// The room info panel at the bottom of the HUD and the upgrade table behind it.
namespace MainGameRoomPanel {
// After MainGameHud::Build (the hub knows the grid, the camera and the destroy popup); hud is the
// HUD canvas.
ThisPanelRoom& Build(const ContentLibrary& content, GameScenes::MainGameParts& parts, ManagerUI& managerUI,
                     platform::Transform& hud);
}  // namespace MainGameRoomPanel
