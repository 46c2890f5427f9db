#pragma once

#include <map>
#include <set>

#include "framework/rebuild/SaveValueCheck.h"
#include "framework/save/SaveRecords.h"
#include "framework/save/SaveTargets.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class ContentDataRow;
class ThisHuman;
class ThisHumanBody;
class ThisRoom;

// Replays a loaded save into the world on the main scene's first frame. The save's ids are checked
// and mended first, so that what is rebuilt is a consistent whole. Rooms are built at their saved
// extent (never merged into a neighbour of the same kind and level), then the hobos are made and
// put back into the queue and the rooms, then every manager takes its saved values.
class ManagerRebuildAll : public platform::Component, public SaveTargets {
public:
    // Saved id -> the new hobo, the saved room record, the new room.
    std::map<int, ThisHuman*> allHumansDict;
    std::map<int, const DataRoom*> allRoomsDict;
    std::map<int, ThisRoom*> allRoomsDictRebuilded;
    // Editor-set: "initHPMax", the health of a hobo whose saved maximum is no number.
    const ContentDataRow* hoboSettings = nullptr;

    // Nothing for null.
    void SaveLoad(DataAll* allData);

    void RoomsRebuildedAddRoom(ThisRoom& room, int roomID) { allRoomsDictRebuilded[roomID] = &room; }
    void RoomSetData(ThisRoom& room, int roomID);

private:
    // What the value check holds the save to: the clock, the build cards, the room levels.
    SaveValueCheck::Limits Limits() const;
    // The saved body lists and worn models fitted to the groups of the hobo's body.
    static void FitBody(ThisHumanBody& body, ThisHuman& human, int id);
    void DeleteOldHumans();
    // Builds every room of the map; a room whose cells are not free building places now is left
    // out with its occupants.
    void RebuildRooms(DataAll& all);
    void RebuildHumans(const DataAll& all);
    void PrepareAllHumansToDict();
    void RebuildQueue(const DataAll& all);
    void RebuildQueueBack(const DataAll& all);
    // The trips go on from their saved records; the street keeps them in their saved order.
    void RebuildOutside(const DataAll& all);
    void RebuildOccupants(const DataAll& all);
    void MoveInto(ThisRoom& room, const std::vector<int>& people);
    void RebuildIncome(const DataIncome& income);
    void RebuildEventsAlcohol(const DataEventsAlcohol& saved);
    // A saved fire whose room is not rebuilt is left out, and so are its places past the room's.
    void RebuildEventsTabaco(const DataEventTabaco& saved);
    void RebuildResources(const DataAll& all);
    void RebuildShelterAttack(const DataShelterAttack& attack);
    // The inventory's layout and the loot list, each item fitted or left out with a log line.
    void RebuildItems(const DataAll& all);
    ThisHuman* Human(int id) const;

    int entranceId = -1;
};
