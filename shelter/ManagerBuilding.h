#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/events/Hook.h"
#include "shelter/Rooms.h"
#include "shelter/ThisRoom.h"

class ContentDataTable;
class ManagerElectricity;
class ThisCardBuild;

namespace platform {
class Tilemap;
}

// The building grid under the street: cells holding nothing, a build placeholder or part of a
// room. Builds, upgrades, merges and destroys rooms and lifts, with their walls and border tiles.
class ManagerBuilding : public platform::Component {
public:
    using Room = Rooms::Room;
    using Cells = std::vector<int>;

    // Raised at the end of every build.
    platform::Hook<> NewBuildingCreated;
    // An upgrade or a merge replaces a room by a new one: raised for each replaced room, after the
    // new room took its occupants and before the old one goes, so that what the old room was
    // making (a batch waiting for collection) can move over.
    platform::Hook<ThisRoom&, ThisRoom&> RoomTakenOver;

    std::vector<std::vector<Rooms::Space>> allMap;  // [x][y]; row 0 is street level
    platform::Ref<platform::Tilemap> borderTileMap;
    std::string borderRuleTile = "border";
    const ContentDataTable* settings = nullptr;   // "roomsGridCountX", "roomsGridCountY", "giveBackCansPrecentage"
    const ContentDataTable* roomNames = nullptr;  // "name" by kind
    platform::Ref<ManagerElectricity> managerElectricity;
    platform::Ref<platform::GameObject> entrance;
    platform::Ref<platform::GameObject> metro;
    platform::Ref<platform::GameObject> squareSeed;
    platform::Ref<platform::GameObject> allRooms;
    platform::Ref<platform::GameObject> freeRooms;
    platform::Ref<platform::GameObject> buildPanelCards;  // its children carry the build cards' prices
    // The combat controller template of a room of size s is at s - 1; lifts get none.
    std::vector<std::string> roomCombatControllers;
    std::vector<platform::Ref<platform::GameObject>> allLiftsFreeSpace;
    std::vector<platform::Ref<platform::GameObject>> allRoomsFreeSpace;
    float stepAxis = 0.001f;
    float zAxis = 0;
    int mapSizeX = 0;
    int mapSizeY = 0;
    float giveBackCansPrecentage = 0;

    void OnFirstFrame() override;

    void InitMap();
    void InitEntrance();
    bool InMap(int x, int y) const;
    // Street, entrance, lift or room. Both expect a cell on the grid.
    bool IsRoom(int x, int y) const;
    bool IsBuild(int x, int y) const;
    Rooms::Space& Cell(int x, int y);

    // A placeholder over the cells (one or two); nullptr when a cell is off the grid.
    platform::GameObject* AddBuildSpace(const Cells& x, const Cells& y, Room roomId);
    void PreBuild(Room roomType);
    void ShowFreeRooms(Room roomType, bool show);
    // Builds on the cells, or upgrades the room there to level, merging with a left neighbour of the
    // same kind and level when the sizes fit.
    ThisRoom& BuildRoom(const Cells& x, const Cells& y, Room roomType, int level,
                        platform::GameObject* replace = nullptr);
    // A saved room at its whole extent, never merged: two saved neighbours of one kind and level
    // stay two rooms whatever their sizes.
    ThisRoom& BuildSavedRoom(int xFirst, int xLast, int y, Room roomType, int level);
    // Files the room in the registry by purpose; a purpose without a list is refused.
    void AddRoomToAllRooms(platform::GameObject& newRoom, Room roomId);
    void FindRoomBeginig(int x, int y, int& foundX, int& foundY) const;
    int GetMinX(int startX, int startY) const;
    int GetMaxX(int startX, int startY) const;
    void SetRoomPosition(platform::GameObject& room, int xIndexFirst, int yIndexFirst);
    // With index -1 the room joins rationing powered, otherwise it takes that place among the
    // switched-off rooms.
    void SetRoomData(ThisRoom& room, const std::vector<platform::Ref<platform::GameObject>>& people, int size,
                     int powerTurnOfIndex);
    void SetMapIndexes(ThisRoom& room, Room roomType, int xIndexFirst, int xIndexLast, int yIndexFirst, int yIndexLast);
    void BuildFreeSpace(Room roomType, int xIndex, int yIndex);
    void RemoveRoomToReplace(platform::GameObject* room);
    void AddWalls(int startX, int startY);
    void SetRoomTiles(const platform::GameObject& room, bool set);
    void SetUpDeathPeople(ThisRoom& room);

    bool IsRoomAvailableForDestroy(MapIndex min, MapIndex max) const;
    bool IsLiftAvailableForDestroy(MapIndex min, MapIndex max) const;
    // Both give the cans refunded.
    int DestroyRoom(ThisRoom& room);
    int DestroyLift(ThisRoom& lift);
    // A destroyed bedroom or warehouse no longer counts toward the shelter's capacities.
    void DestroyRoomDone(Room roomId);
    float DecreaseRoomsCount(Room roomId);
    // The build cards with the prices and built counts of each kind, in display order.
    std::vector<ThisCardBuild*> BuildCards() const;
    // The built counts of a save, one per card in display order.
    void SetUpBuildedRoomsCount(const std::vector<int>& counts);
    float WahtIsFinalBuildingDestroyReturn(Room roomId) const;

private:
    ThisRoom& Build(int xFirst, int xLast, int yFirst, int yLast, Room roomType, int level,
                    platform::GameObject* replace, int freshSize, bool merge);
    void UnfileRoom(const platform::GameObject& room);
    // A replaced room leaves rationing; gives its place among the switched-off rooms, -1 while powered.
    int LeaveRationing(const ThisRoom& room);
    platform::GameObject& MakeWall(ThisRoom& room, bool open, float x);
    // The placeholder on the cell leaves its list and goes; the cells are emptied.
    void RemovePlaceholderAt(int x, int y, int cells, std::vector<platform::Ref<platform::GameObject>>& list);
    ThisCardBuild* FindCard(Room roomId) const;
    // The cans a destroy gives back for the price of the last room of its kind.
    int Refund(float price) const;
    int PayBack(Room roomId, float price) const;
    platform::Vector3 CellSize() const;
};
