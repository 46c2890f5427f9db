/*
 * Builds the shelter part of the main scene in dependency order. Room and human templates come
 * first, then the grid with its building, then the registries and the features that work on them,
 * and last the walkable floor and those who use it. Much of the data passes through parts, which
 * is filled in along the way, so moving a step up can leave it with an unset manager.
 */
#include "framework/content/ContentLibrary.h"
#include "framework/registries/Static_Managers.h"
#include "platform/core/World.h"
#include "platform/nav/NavGraph.h"
#include "scenes/GameScenes.h"
#include "scenes/MainGameCaps.h"
#include "scenes/MainGameCombat.h"
#include "scenes/MainGameHobos.h"
#include "scenes/MainGameParts.h"
#include "scenes/MainGameFire.h"
#include "scenes/MainGameParty.h"
#include "scenes/MainGameProduction.h"
#include "scenes/MainGameRegistries.h"
#include "scenes/MainGameSchool.h"
#include "scenes/humans/HumanTemplates.h"
#include "scenes/rooms/RoomTemplates.h"
#include "scenes/rooms/ShelterGrid.h"
#include "shelter/Bake.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ManagerElectricity.h"
#include "shelter/ManagerObjectRooms.h"

namespace {
// Where the street pavement runs, left of the entrance, and where the lift column meets it.
constexpr platform::NavStrip pavement{0, -30, 0, -3, -2};
constexpr platform::Vector3 streetDoor{-1, 0, -2.5f};
} // namespace

void GameScenes::BuildMainGameShelter(const ContentLibrary& content, MainGameParts& parts) {
    platform::World& world = platform::World::Get();
    // The entrance template stands for the whole set: if it is there, none of the room templates
    // are registered again.
    if (!world.HasTemplate(RoomTemplates::entrance)) RoomTemplates::Register(world);
    HumanTemplates::Register(world, content);
    const ShelterGrid::Parts grid = ShelterGrid::Build(parts.managers->gameObject(), content, {0, 0, 0}, streetDoor);
    parts.managers->managerBuilding = grid.building;
    grid.building->managerElectricity = parts.managers->gameObject().GetComponent<ManagerElectricity>();
    MainGameCombat::Build(content, *grid.building);

    ManagerObjectRooms& rooms = MainGameRegistries::BuildObjects(parts);
    // The registry is created after the grid, so the fixed rooms are handed over here.
    rooms.entrance = grid.building->entrance;
    rooms.metro = grid.building->metro;
    MainGameProduction::Build(content.Table("productionRooms"), content.Table("productionSettings"), parts);
    MainGameCaps::Build(content.Table("bedrooms"), content.Table("warehouses"));
    MainGameSchool::Build(content.Table("schools"), parts);

    // The walkable surface is the world's, so a new main scene lays it again from nothing.
    platform::NavGraph& graph = world.GetService<platform::NavGraph>();
    // Has to precede the pavement and the bake, whose strips it would otherwise wipe.
    graph.Clear();
    // A negative index means the type is unknown; the test keeps a rebuilt scene from adding it
    // twice.
    if (graph.FindAgentType("Skiny") < 0) graph.AddAgentType("Skiny");
    graph.AddStrip(pavement);
    grid.bake->BakeFloors();
    MainGameHobos::Build(content, parts);
    MainGameParty::Build(content, parts);
    MainGameFire::Build(content, parts);
}
