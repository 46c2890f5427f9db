#pragma once

#include <map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shelter/Rooms.h"

class ContentDataTable;
class ManagerIncome;

// Rations power when scrap runs low: one room of a switchable kind goes off per income tick, the
// kinds taken in turn, and the rooms come back on last off first once scrap recovers.
class ManagerElectricity : public platform::Component {
public:
    using RoomList = std::vector<platform::Ref<platform::GameObject>>;

    // The "orderOfShutDown" of a kind that is never switched off.
    static constexpr int NOT_LIGT_SWITCHABLE_RROM = -1;

    RoomList roomsOff;                          // in the order they went off
    std::map<Rooms::Room, RoomList> roomsDict;  // the powered rooms of each switchable kind
    // Editor-set.
    platform::Ref<ManagerIncome> managerIncome;
    const ContentDataTable* roomNames = nullptr;  // "orderOfShutDown", "bestShutDown" by kind
    int allSwitchableRoomsCount = 0;              // powered or not
    const ContentDataTable* settings = nullptr;   // "turnOffRoomsStartRatio"
    float turnOffRoomsStartRatio = 0;
    int indexRoomType = 0;
    std::vector<Rooms::Room> indexRooms;  // the switchable kinds in shutdown order
    std::vector<Rooms::Room> noSwitchableRooms;
    std::map<Rooms::Room, int> bestShutDowns;  // rooms of the kind spared, the largest users first

    void OnCreate() override;

    // The tick's step: switches at most one room, then recomputes usage and demand.
    void MakeRoomOnOffDecision();
    int GetRoomsCountToBeTurnedOff() const;
    // False when no switchable kind has a powered room.
    bool RoomNextTurnOff();
    void RoomNextTurnOn();
    // Rooms of kinds that are never switched off are ignored.
    void RoomAdd(platform::GameObject& room, bool newRoom);
    // The room leaves rationing for good: destroyed, or replaced by its upgraded or merged successor.
    void RoomRemoveDestroyed(const platform::GameObject& room);
    // The room's place among the switched-off rooms; -1 while it has power.
    int GetTurnOffRoomIndex(const platform::GameObject& room) const;
    // A successor takes the place of the switched-off room it replaces; nothing for index -1.
    void InsertRebuildeTurnedOffdRoom(int index, platform::GameObject& room);
    // Switches a powered room off at the end of the list (a loaded save's order).
    void RoomTurnOff(platform::GameObject& room);
    bool IsRoomSwitchable(Rooms::Room kind) const;
    // By the scrap each room uses now, smallest first, stable.
    void ListSort(Rooms::Room kind);

private:
    RoomList& PoweredList(Rooms::Room kind);
};
