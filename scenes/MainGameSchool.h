#pragma once

#include "scenes/GameScenes.h"
#include "shelter/Rooms.h"

class ContentDataTable;
class ManagerUI;
class ThisPanelSchool;
namespace platform {
class GameObject;
class Transform;
class World;
}  // namespace platform

// The schools of the main scene: their lesson table, the learning step of the income tick, and
// the school panel at the bottom of the HUD.
namespace MainGameSchool {
inline constexpr const char* rowTemplate = "HUD/SchoolRow";
// After the economy and the shelter's registries are built; checks the table, so that a table
// that cannot time a lesson fails when the scene is built.
void Build(const ContentDataTable& schools, GameScenes::MainGameParts& parts);
// After MainGameHud::Build; hud is the HUD canvas.
ThisPanelSchool& BuildPanel(GameScenes::MainGameParts& parts, ManagerUI& managerUI, platform::Transform& hud);
// Called by the room templates: gives a school its lessons, once the world's main scene has set
// the table up (rooms drawn without it stay plain).
void Equip(platform::World& world, platform::GameObject& room, Rooms::Room kind);
}  // namespace MainGameSchool
