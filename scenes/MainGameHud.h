#pragma once

#include "scenes/GameScenes.h"

class ContentLibrary;
class ManagerUI;
namespace platform {
class Transform;
namespace ui {
class Canvas;
}
}  // namespace platform

// The main screen's HUD: the top bar, the build button and its cancel twin, the bottom bar,
// the build panel with its cards and the destroy popup, wired to the hub, the grid and the camera.
namespace MainGameHud {
// The interface's first step: the hub "UI", published, with the HUD canvas under it.
struct Hub {
    ManagerUI& ui;
    platform::ui::Canvas& hud;
};
Hub BuildHub(GameScenes::MainGameParts& parts);
// After the shelter is built (parts.managers->managerBuilding is set); hud is the HUD canvas.
void Build(const ContentLibrary& content, GameScenes::MainGameParts& parts, ManagerUI& managerUI,
           platform::Transform& hud);
// The template every build card is made from.
inline constexpr const char* buildCardTemplate = "HUD/BuildCard";
inline constexpr const char* infoLineTemplate = "HUD/BuildCardLine";
}  // namespace MainGameHud
