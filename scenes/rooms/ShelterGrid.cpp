/*
 * Creates the fixed objects of the building grid and hands them to the building manager and the
 * floor bake. Everything is placed from one origin, the corner of cell (0, 0), and both components
 * are given the same entrance, seed cell and settings table. The room templates have to be
 * registered first, because three of them are instantiated here.
 */
#include "scenes/rooms/ShelterGrid.h"

#include "framework/content/ContentLibrary.h"
#include "platform/core/World.h"
#include "platform/tilemap/Tilemap.h"
#include "scenes/rooms/RoomTemplates.h"
#include "shelter/Bake.h"
#include "shelter/ManagerBuilding.h"

ShelterGrid::Parts ShelterGrid::Build(platform::GameObject& managers, const ContentLibrary& content,
                                      platform::Vector3 origin, platform::Vector3 streetDoor) {
    using namespace RoomTemplates;
    platform::World& world = managers.GetWorld();
    platform::GameObject& allRooms = world.CreateGameObject("AllRooms");
    platform::GameObject& entrance = world.Instantiate(RoomTemplates::entrance, &allRooms.transform());
    // Templates are centred on their position: the entrance is 3 cells by 1, so moving it by (3,
    // 1.5) puts its lower left corner on the origin.
    entrance.transform().SetPosition(origin + platform::Vector3{1.5f * cellWidth, cellHeight / 2, 0});
    // The metro lies under the street left of the lift column.
    platform::GameObject& metroObject = world.Instantiate(RoomTemplates::metro, &allRooms.transform());
    // With 4 cells of width the metro covers x from -8 to 0 and y from -3 to 0, measured from the
    // origin.
    metroObject.transform().SetPosition(origin + platform::Vector3{-2 * cellWidth, -cellHeight / 2, 0});

    platform::GameObject& tiles = world.CreateGameObject("BorderTiles");
    tiles.transform().SetPosition(origin);
    auto& tilemap = tiles.AddComponent<platform::Tilemap>();
    tilemap.cellSize = {cellWidth, cellHeight};

    Parts parts;
    ManagerBuilding& building = managers.AddComponent<ManagerBuilding>();
    // The tables are held by address, so the content has to outlive the manager and the bake.
    building.settings = &content.Table("buildingSettings");
    building.roomNames = &content.Table("roomNames");
    building.entrance = &entrance;
    building.metro = &metroObject;
    building.squareSeed = &world.Instantiate(RoomTemplates::squareSeed);
    building.allRooms = &allRooms;
    building.freeRooms = &world.CreateGameObject("FreeRooms");
    building.borderTileMap = &tilemap;
    parts.building = &building;

    platform::GameObject& door = world.CreateGameObject("LinkToStreet");
    door.transform().SetPosition(streetDoor);
    Bake& bake = world.CreateGameObject("Bakery").AddComponent<Bake>();
    bake.linkToStreet = &door;
    bake.entrance = &entrance;
    bake.squareSeed = building.squareSeed;
    bake.settings = building.settings;
    parts.bake = &bake;
    return parts;
}
