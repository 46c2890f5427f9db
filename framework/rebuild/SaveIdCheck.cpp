/*
 * Mends a loaded save in place so that its ids agree with each other, and returns a line of text
 * per mend. The steps run in a fixed order, since each works on the sets the earlier ones filled:
 * known hobos and rooms first, then the rooms whose map cells hold up, then one place per hobo,
 * then the lists that refer to either. Bad entries are dropped, except that a hobo who ends
 * without a place goes to the back-door queue and a fire naming an unknown hobo stays with nobody.
 */
#include "framework/rebuild/SaveIdCheck.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

using Room = Rooms::Room;

class Checker {
public:
    Checker(DataAll& all, int gridWidth, int gridHeight) : all(all), width(gridWidth), height(gridHeight) {}

    // Meant to run once per Checker: the last line moves the collected lines out, and the sets are
    // not cleared between runs.
    std::vector<std::string> Run() {
        Hobos();
        Rooms();
        Map();
        Places();
        References();
        ParallelLists();
        return std::move(lines);
    }

private:
    void Mend(std::string line) { lines.push_back(std::move(line)); }
    static std::string Id(int id) { return std::to_string(id); }

    // The gender test comes first, so an entry dropped by it does not claim its id: a later entry
    // with the same id and a known gender is still kept.
    void Hobos() {
        std::erase_if(all.dataAllHumans, [&](const DataHuman& h) {
            if (h.gender != People::Gender::male && h.gender != People::Gender::female) {
                Mend("hobo " + Id(h.humanInstanceID) + " has no known gender: left out");
                return true;
            }
            if (!hobos.insert(h.humanInstanceID).second) {
                Mend("hobo " + Id(h.humanInstanceID) + " is listed twice: the second is left out");
                return true;
            }
            return false;
        });
    }

    void Rooms() {
        std::set<int> seen;
        std::erase_if(all.dataAllRooms, [&](const DataRoom& r) {
            if (seen.insert(r.gameObjectInstanceID).second) return false;
            Mend("room " + Id(r.gameObjectInstanceID) + " is listed twice: the second is left out");
            return true;
        });
        // Erasing shifts the records, so the indexes are taken anew; Map does the same after its
        // own erase.
        IndexRooms();
    }

    void IndexRooms() {
        rooms.clear();
        for (std::size_t i = 0; i < all.dataAllRooms.size(); ++i) rooms[all.dataAllRooms[i].gameObjectInstanceID] = i;
    }

    // The saved kind may be a number that is no enumerator, hence the range test behind the named
    // cases.
    static bool Rebuildable(Room kind) {
        switch (kind) {
            case Room::none: case Room::free_lift: case Room::free_room: case Room::street: case Room::entrance:
            case Room::metro:
                return false;
            default:
                return static_cast<int>(kind) > 0 && static_cast<int>(kind) <= static_cast<int>(Room::metro);
        }
    }

    struct Extent {
        int xFirst = 0, xLast = 0, y = 0, cells = 0;
        Room kind = Room::none;
        bool broken = false;
    };

    void ClearCells(int id) {
        for (DataMap::mapspace& cell : all.dataMap.map)
            if (cell.room == id) cell = {};
    }

    void Map() {
        DataMap& map = all.dataMap;
        if (static_cast<int>(map.map.size()) != map.width * map.height) {
            Mend("the map's cells do not fill its size: no room is rebuilt");
            map = {};
        }
        const DataMap::mapspace& origin = map.map.empty() ? DataMap::mapspace{} : map.At(0, 0);
        // The entrance is known by the map's first cell alone. With -1 here, cells of the entrance
        // kind are cleared below like those of the other kinds that are not built.
        entrance = origin.roomType == Room::entrance && rooms.contains(origin.room) ? origin.room : -1;
        std::map<int, Extent> extents;
        for (int x = 0; x < map.width; ++x)
            for (int y = 0; y < map.height; ++y) {
                DataMap::mapspace& cell = map.At(x, y);
                if (cell.room == -1 || cell.room == entrance) continue;
                if (!rooms.contains(cell.room) || !Rebuildable(cell.roomType)) {
                    Mend("map cell " + Id(x) + "," + Id(y) + " names room " + Id(cell.room) +
                         (rooms.contains(cell.room) ? " of a kind that is not built" : ", which the save does not hold") +
                         ": cleared");
                    cell = {};
                    continue;
                }
                auto [at, added] = extents.try_emplace(cell.room, Extent{x, x, y, 0, cell.roomType});
                Extent& e = at->second;
                // Cells come column by column, so a room in one row shows up with x rising by one
                // and y unchanged. A gap, a second row or a change of kind breaks it. A room of
                // size 2 at columns 3 to 6 ends with xLast 6 and 4 cells, which is the 2 * 2
                // wanted below.
                if (!added && (e.y != y || e.xLast != x - 1 || e.kind != cell.roomType)) e.broken = true;
                e.xLast = x;
                ++e.cells;
            }
        for (auto& [id, e] : extents) {
            const DataRoom& room = all.dataAllRooms[rooms.at(id)];
            // A lift has size 1 and takes one cell; the other rooms have size 1 to 3 and take two
            // cells per step of size, so 2, 4 or 6.
            const bool lift = e.kind == Room::transport_0;
            std::string problem;
            if (e.broken) problem = "its map cells are not one row of one kind";
            else if (lift ? room.size != 1 : room.size < 1 || room.size > 3) problem = "its size " + Id(room.size) + " is not one it can have";
            // The size is known sane here, so doubling it cannot overflow.
            else if (const int wanted = lift ? 1 : 2 * room.size; e.cells != wanted) problem = "it covers " + Id(e.cells) + " cells instead of " + Id(wanted);
            else if (e.xLast >= width || e.y >= height) problem = "it lies off the building grid";
            if (!problem.empty()) {
                Mend("room " + Id(id) + " is left out: " + problem);
                // Places looks up the room of each cell it meets, so the cells of a room about to
                // be erased have to go. Its occupants lose their place with it and are queued at
                // the back door later, unless another list holds them.
                ClearCells(id);
                rejected.insert(id);
                continue;
            }
            mapped.insert(id);
        }
        std::erase_if(all.dataAllRooms, [&](const DataRoom& r) {
            if (mapped.contains(r.gameObjectInstanceID) || r.gameObjectInstanceID == entrance) return false;
            // Rooms off the grid (the metro) are saved too and are not rebuilt; only occupants make
            // it worth a word.
            if (!r.people.empty() && !rejected.contains(r.gameObjectInstanceID)) Mend("room " + Id(r.gameObjectInstanceID) + " has no place on the map: left out");
            return true;
        });
        IndexRooms();
    }

    // Keeps the ids of known hobos not placed yet, in order; the others are mended away.
    void Place(std::vector<int>& ids, const std::string& where, std::size_t capacity = SIZE_MAX) {
        // An id enters placed as soon as it is kept, so the first list to name a hobo wins and a
        // repeat inside one list goes too. With capacity 2, the list 4, 4, 9, 5 keeps 4 and 9; 5
        // is not marked as placed, so a later list or the back door can still take him.
        std::vector<int> kept;
        for (int id : ids) {
            if (!hobos.contains(id)) Mend(where + " lists hobo " + Id(id) + ", whom the save does not hold: left out");
            else if (placed.contains(id)) Mend(where + " lists hobo " + Id(id) + ", who has a place already: left out");
            else if (kept.size() >= capacity) Mend(where + " has no place left for hobo " + Id(id) + ": left out");
            else {
                placed.insert(id);
                kept.push_back(id);
            }
        }
        ids = std::move(kept);
    }

    // Where the rebuild puts hobos, in its order; a hobo left with no place is left out.
    void Places() {
        // The order of these calls decides who wins: a hobo in both the entrance queue and a room
        // stays in the queue only.
        Place(all.dataQueue.people, "the entrance queue");
        if (entrance != -1) Place(all.dataAllRooms[rooms.at(entrance)].people, "the entrance");
        std::set<int> done;
        const DataMap& map = all.dataMap;
        for (int x = 0; x < map.width; ++x)
            for (int y = 0; y < map.height; ++y) {
                const int id = map.At(x, y).room;
                // A room spans several cells but must be handled once: a second Place would find
                // its occupants placed already and empty the list.
                if (id == -1 || id == entrance || !done.insert(id).second) continue;
                DataRoom& room = all.dataAllRooms[rooms.at(id)];
                Place(room.people, "room " + Id(id), static_cast<std::size_t>(2 * room.size));
            }
        Place(all.DataBackQueue.people, "the back-door queue");
        Place(all.dataOutside.people, "the street");
        // A hobo with no place keeps his levels and items: he waits at the back door for a room.
        for (const DataHuman& h : all.dataAllHumans) {
            if (placed.contains(h.humanInstanceID)) continue;
            Mend("hobo " + Id(h.humanInstanceID) + " has no place in the shelter: he waits at the back door");
            // After this loop placed holds each hobo the save keeps, which References relies on.
            placed.insert(h.humanInstanceID);
            all.DataBackQueue.people.push_back(h.humanInstanceID);
        }
    }

    // Unlike Place this claims nobody: a hobo may be in several of these lists, but once in each.
    void Known(std::vector<int>& ids, const std::set<int>& known, const std::string& what, const std::string& where) {
        std::set<int> seen;
        std::erase_if(ids, [&](int id) {
            if (!known.contains(id)) Mend(where + " lists " + what + " " + Id(id) + ", which the save does not hold: left out");
            else if (!seen.insert(id).second) Mend(where + " lists " + what + " " + Id(id) + " twice: the second is left out");
            else return false;
            return true;
        });
    }

    void References() {
        // The mapped set does not hold the entrance, so an entry for it is dropped here and among
        // the fires.
        Known(all.dataElectiricty.roomsOfIDs, mapped, "room", "the switched-off rooms");
        Known(all.dataEventsAlcohol.humansOnParty, placed, "hobo", "the party");
        Known(all.dataEventsAlcohol.humansPillUsed, placed, "hobo", "the pills");
        std::set<int> burning;
        std::erase_if(all.dataEventTabaco.roomsInFire, [&](const auto& entry) {
            if (!mapped.contains(entry.first) || !burning.insert(entry.first).second) {
                Mend("the fires list room " + Id(entry.first) + ", which is not rebuilt or listed twice: left out");
                return true;
            }
            return false;
        });
        for (auto& [room, places] : all.dataEventTabaco.roomsInFire)
            if (places)
                for (DataEventTabaco::DataFire& fire : places->fireInRoom)
                    if (fire.humanID != DataEventTabaco::NO_INSTANCE_ID && !placed.contains(fire.humanID)) {
                        Mend("a fire in room " + Id(room) + " names hobo " + Id(fire.humanID) + ", whom the save does not hold: nobody fights it");
                        // Only the hobo is taken off; the fire itself stays as saved.
                        fire.humanID = DataEventTabaco::NO_INSTANCE_ID;
                    }
    }

    template <class A, class B>
    void SameLength(A& a, B& b, const std::string& what) {
        if (a.size() == b.size()) return;
        Mend(what + " have " + Id(static_cast<int>(a.size())) + " names and " + Id(static_cast<int>(b.size())) + " values: the extra ones are left out");
        // The two lists are matched by position, so both are cut to the shorter: 5 names and 3
        // values leave 3 pairs.
        const std::size_t n = std::min(a.size(), b.size());
        a.resize(n);
        b.resize(n);
    }

    void ParallelLists() {
        if (all.dataLootboxes) SameLength(all.dataLootboxes->ids, all.dataLootboxes->values, "the lootboxes");
        if (all.dataResources) SameLength(all.dataResources->resources, all.dataResources->values, "the resources");
        if (all.dataShop) SameLength(all.dataShop->slotsIds, all.dataShop->slots, "the shop's groups");
    }

    DataAll& all;
    int width;
    int height;
    std::vector<std::string> lines;
    std::set<int> hobos;             // known hobo ids
    std::map<int, std::size_t> rooms;  // known room id -> index in dataAllRooms
    std::set<int> mapped;            // rooms the map places on the grid
    std::set<int> rejected;          // rooms whose cells were wrong
    std::set<int> placed;            // hobos with a place
    int entrance = -1;
};

}  // namespace

std::vector<std::string> SaveIdCheck::Repair(DataAll& all, int gridWidth, int gridHeight) {
    return Checker(all, gridWidth, gridHeight).Run();
}
