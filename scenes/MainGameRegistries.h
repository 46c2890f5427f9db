#pragma once

#include "scenes/GameScenes.h"

class ManagerObjectRooms;

// The main scene's first objects: the object of managers with the event bus and the publishers of
// managers, panels, objects and factories, and the registries of rooms and hobos. Everything built
// after finds them through the publishers, so a world built from these steps has them all.
namespace MainGameRegistries {
// "ManagerScripts" with the bus and the publishers; parts.managers is its publisher of managers.
void Build(GameScenes::MainGameParts& parts);
// "ManagerObjectScripts" with the registries of rooms and hobos, published. The shelter hands the
// room registry its entrance and metro once it has built them.
ManagerObjectRooms& BuildObjects(GameScenes::MainGameParts& parts);
}  // namespace MainGameRegistries
