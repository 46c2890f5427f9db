/*
 * Creates the two objects that carry the scene's managers and registries. Build leaves its
 * publisher in parts.managers, and BuildObjects writes both registries through that pointer, so
 * Build has to run first.
 */
#include "scenes/MainGameRegistries.h"

#include "framework/events/GameEventBus.h"
#include "framework/registries/Static_Factories.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Objects.h"
#include "framework/registries/Static_Panels.h"
#include "hobos/ManagerObjectHumans.h"
#include "platform/core/World.h"
#include "scenes/MainGameParts.h"
#include "shelter/ManagerObjectRooms.h"

void MainGameRegistries::Build(GameScenes::MainGameParts& parts) {
    auto& scripts = platform::World::Get().CreateGameObject("ManagerScripts");
    scripts.AddComponent<GameEventBus>();
    parts.managers = &scripts.AddComponent<Static_Managers>();
    scripts.AddComponent<Static_Panels>();
    scripts.AddComponent<Static_Objects>();
    scripts.AddComponent<Static_Factories>();
}

ManagerObjectRooms& MainGameRegistries::BuildObjects(GameScenes::MainGameParts& parts) {
    auto& registries = platform::World::Get().CreateGameObject("ManagerObjectScripts");
    auto& rooms = registries.AddComponent<ManagerObjectRooms>();
    // Later steps read these two fields instead of searching the world: the scavenging build, for
    // one, stops when managerObjectRooms is empty.
    parts.managers->managerObjectRooms = &rooms;
    parts.managers->managerObjectHumans = &registries.AddComponent<ManagerObjectHumans>();
    return rooms;
}
