#pragma once

#include "scenes/MainGameParts.h"
#include "shelter/Rooms.h"

class ContentLibrary;
class ManagerUI;
class ThisPanel_TopBackglihtFire;
namespace platform {
class GameObject;
class Transform;
class World;
}  // namespace platform

// Fires: the tobacco manager with its checked settings, every room's fire places with their
// flames, smoke, water and buttons, and the HUD's choke-fire popup.
namespace MainGameFire {
void Build(const ContentLibrary& content, GameScenes::MainGameParts& parts);
// Called by the room templates for every room kind that can burn.
void Equip(platform::World& world, platform::GameObject& room, Rooms::Room kind, float width, float height);
// The popup that pours a bottle of water on a flame; its holder goes in front of the HUD at start.
ThisPanel_TopBackglihtFire& BuildPopup(platform::Transform& hud);
}  // namespace MainGameFire
