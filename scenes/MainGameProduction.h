#pragma once

#include "scenes/GameScenes.h"
#include "shelter/Rooms.h"

class ContentDataTable;
namespace platform {
class GameObject;
class World;
}  // namespace platform

// The production of the main scene: the rows of the production rooms, the icons a collection
// flies to the top bar, and the production step of the income tick.
namespace MainGameProduction {
// After the economy and the shelter are built, with the rows of the production rooms (by kind)
// and the production settings. Checks the rows of every production kind, so that a table that
// lacks a key fails when the scene is built.
void Build(const ContentDataTable& rooms, const ContentDataTable& settings, GameScenes::MainGameParts& parts);
// Called by the room templates: gives a production room its batch and its collect panel, once
// the world's main scene has set up production (rooms drawn without it stay plain).
void Equip(platform::World& world, platform::GameObject& room, Rooms::Room kind, float width, float height);
}  // namespace MainGameProduction
