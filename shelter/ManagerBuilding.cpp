/*
 * Keeps the building grid, a map of cells that each name the object covering them and its kind,
 * and puts up and takes down what stands on it. Fresh and saved rooms both go through Build, which
 * also handles upgrades and merging with the left neighbour. Build and the destroy methods change
 * the map, placeholder lists, room lists, power rationing, walls and border tiles together, and
 * these must stay in step. OnFirstFrame must run first, as it sizes the map and enters the
 * entrance. Destroying returns a refund in cans that the caller has to credit.
 */
#include "shelter/ManagerBuilding.h"

#include <algorithm>
#include <stdexcept>

#include "combat/RoomCombatController.h"
#include "framework/content/ContentDataTable.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ThisHuman.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/tilemap/Tilemap.h"
#include "services/analytics/Analytics.h"
#include "shelter/ManagerElectricity.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ManagerObjectRooms.h"
#include "shelter/ThisCardBuild.h"

namespace {
using Room = Rooms::Room;
using platform::GameObject;
using platform::Vector3;

Vector3 BoxSize(const GameObject& object) {
    const auto* box = object.GetComponent<platform::BoxCollider>();
    if (!box) throw std::runtime_error("The object '" + object.name + "' has no box collider.");
    return box->GetBounds().Size();
}

const ContentRow& SettingsRow(const ContentDataTable* table, const char* key) {
    const ContentRow* row = table ? table->GetRow(key) : nullptr;
    if (!row) throw std::runtime_error(std::string("The building settings have no row \"") + key + "\".");
    return *row;
}

ThisRoom* RoomOf(const platform::Ref<GameObject>& object) {
    return object ? object->GetComponent<ThisRoom>() : nullptr;
}

bool IsPlaceholder(Room kind) { return kind == Room::free_room || kind == Room::free_lift; }
}  // namespace

void ManagerBuilding::OnFirstFrame() {
    // Placeholders are put at zAxis - stepAxis, here -0.001, so they do not share a depth with the
    // rooms at 0.
    stepAxis = 0.001f;
    zAxis = 0;
    mapSizeX = SettingsRow(settings, "roomsGridCountX")["value"].ToInt();
    mapSizeY = SettingsRow(settings, "roomsGridCountY")["value"].ToInt();
    giveBackCansPrecentage = SettingsRow(settings, "giveBackCansPrecentage")["value"].ToFloat();
    // The entrance takes three cells of row 0 and a room placeholder two more.
    if (mapSizeX < 5 || mapSizeY < 1 || mapSizeX > 1000 || mapSizeY > 1000)
        throw std::runtime_error("The building grid must be 5 to 1000 cells wide and 1 to 1000 deep.");
    // InitMap comes first: InitEntrance places its placeholders by the coordinates stored in the
    // cells.
    InitMap();
    InitEntrance();
    if (metro) SetRoomTiles(*metro, true);
}

Vector3 ManagerBuilding::CellSize() const { return BoxSize(*squareSeed); }

void ManagerBuilding::InitMap() {
    const Vector3 e = entrance->transform().GetPosition();
    const Vector3 es = BoxSize(*entrance);
    const Vector3 cell = CellSize();
    // Indexed by column, then row. Assigning throws away whatever the map held before.
    allMap.assign(static_cast<std::size_t>(mapSizeX), std::vector<Rooms::Space>(static_cast<std::size_t>(mapSizeY)));
    for (int i = 0; i < mapSizeX; ++i)
        for (int j = 0; j < mapSizeY; ++j) {
            Rooms::Space& space = Cell(i, j);
            // mapX and mapY are the lower left corner of the cell, measured from that of the
            // entrance, and rows go downwards. With an entrance centred on 0, 6 wide and 3 high,
            // and cells 2 by 3, column 3 starts at x 3, row 0 at y -1.5 and row 1 at y -4.5.
            space.mapX = e.x - es.x / 2 + cell.x * static_cast<float>(i);
            space.mapY = e.y - es.y / 2 - cell.y * static_cast<float>(j);
        }
}

void ManagerBuilding::InitEntrance() {
    for (int x = 0; x < 3; ++x) {
        // All three cells name the same object, which is how GetMinX and GetMaxX later find how
        // wide it is.
        Cell(x, 0).room = entrance;
        Cell(x, 0).roomId = Room::entrance;
    }
    if (ThisRoom* room = RoomOf(entrance)) {
        room->minMapIndex = {0, 0};
        room->maxMapIndex = {2, 0};
    }
    // The first lift can go under column 0, the first room to the right of the entrance. In a grid
    // of one row the lift's cell is off the map and no placeholder is made.
    AddBuildSpace({0}, {1}, Room::free_lift);
    AddBuildSpace({3, 4}, {0, 0}, Room::free_room);
    AddWalls(0, 0);
}

bool ManagerBuilding::InMap(int x, int y) const { return x >= 0 && x < mapSizeX && y >= 0 && y < mapSizeY; }

Rooms::Space& ManagerBuilding::Cell(int x, int y) {
    if (!InMap(x, y)) throw std::out_of_range("The cell is off the building grid.");
    return allMap[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

// Relies on the order of the enum: kinds after free_room count as rooms. A negative index becomes
// a huge size_t and makes at() throw, so callers near the edge ask InMap first.
bool ManagerBuilding::IsRoom(int x, int y) const {
    return allMap.at(static_cast<std::size_t>(x)).at(static_cast<std::size_t>(y)).roomId > Room::free_room;
}

bool ManagerBuilding::IsBuild(int x, int y) const {
    return IsPlaceholder(allMap.at(static_cast<std::size_t>(x)).at(static_cast<std::size_t>(y)).roomId);
}

// Puts one hidden placeholder over one or two cells and enters it in the map and in the list of
// its kind. If a cell is off the grid it returns null and changes nothing, so callers can offer
// places at the edge without checking. It writes over what the cells held, so they must be free or
// about to be freed.
GameObject* ManagerBuilding::AddBuildSpace(const Cells& x, const Cells& y, Room roomId) {
    if (x.size() != y.size()) throw std::runtime_error("Miss match of x, y length");
    if (x.size() > 2) throw std::runtime_error("Too long x, y length");
    if (x.empty()) return nullptr;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (!InMap(x[i], y[i])) return nullptr;
    if (!IsPlaceholder(roomId)) throw std::runtime_error("Wron free room type.");
    auto& list = roomId == Room::free_room ? allRoomsFreeSpace : allLiftsFreeSpace;

    GameObject& placeholder = gameObject().GetWorld().Instantiate(Rooms::GetActionPrefab(roomId),
                                                                  freeRooms ? &freeRooms->transform() : nullptr);
    list.emplace_back(&placeholder);
    for (std::size_t i = 0; i < x.size(); ++i) {
        Rooms::Space& space = Cell(x[i], y[i]);
        space.room = &placeholder;
        space.roomId = roomId;
    }
    // Stays hidden until PreBuild shows the places of its kind.
    placeholder.SetActive(false);
    const Rooms::Space& first = Cell(x[0], y[0]);
    const Vector3 size = BoxSize(placeholder);
    // The cell gives a corner and the object is placed by its centre: corner (3, -1.5) and a box 4
    // by 3 give (5, 0).
    placeholder.transform().SetPosition({first.mapX + size.x / 2, first.mapY + size.y / 2, zAxis - stepAxis});
    return &placeholder;
}

void ManagerBuilding::PreBuild(Room roomType) { ShowFreeRooms(Rooms::GetRoomFree(roomType), true); }

void ManagerBuilding::ShowFreeRooms(Room roomType, bool show) {
    if (!IsPlaceholder(roomType)) throw std::runtime_error("Wrong free room type.");
    for (const auto& placeholder : roomType == Room::free_room ? allRoomsFreeSpace : allLiftsFreeSpace)
        if (placeholder) placeholder->SetActive(show);
}

// Takes the ends of the cell lists as the room's first and last cell. A fresh room has size 1 and
// may merge with its left neighbour. Neither the price nor the card's count is touched here.
ThisRoom& ManagerBuilding::BuildRoom(const Cells& x, const Cells& y, Room roomType, int level, GameObject* replace) {
    if (x.empty() || x.size() != y.size()) throw std::runtime_error("Miss match of x, y length");
    return Build(x.front(), x.back(), y.front(), y.back(), roomType, level, replace, 1, true);
}

ThisRoom& ManagerBuilding::BuildSavedRoom(int xFirst, int xLast, int y, Room roomType, int level) {
    const int cells = xLast - xFirst + 1;
    const bool lift = roomType == Room::transport_0;
    // A room takes two cells for each step of size, so 2, 4 and 6 cells are sizes 1, 2 and 3,
    // while 3 or 8 cells fail. A lift takes exactly one.
    if (lift ? cells != 1 : (cells < 2 || cells > 6 || cells % 2 != 0))
        throw std::runtime_error("A saved " + Rooms::RoomName(roomType) + " cannot cover " + std::to_string(cells) +
                                 " cells.");
    if (!InMap(xFirst, y) || !InMap(xLast, y)) throw std::runtime_error("A saved room lies off the building grid.");
    // Merging is off, so two saved rooms of size 1 standing side by side stay two rooms.
    return Build(xFirst, xLast, y, y, roomType, level, nullptr, lift ? 1 : cells / 2, false);
}

// Finds which rooms the new one takes over, creates it from the template for the final size and
// level, files it everywhere, and then destroys the old ones. An upgrade keeps the size and people
// of the room in the first cell; a merge adds those of the left neighbour and moves the first cell
// to that room's start.
ThisRoom& ManagerBuilding::Build(int xFirst, int xLast, int yFirst, int yLast, Room roomType, int level,
                                 GameObject* replace, int freshSize, bool merge) {
    if (roomType == Room::none || IsPlaceholder(roomType)) throw std::runtime_error("Wrong build room type");
    // With nothing named to replace, it is whatever the first cell holds: a placeholder, or the
    // old room in an upgrade.
    if (!replace && InMap(xFirst, yFirst)) replace = Cell(xFirst, yFirst).room.Get();
    ShowFreeRooms(Room::free_room, false);
    ShowFreeRooms(Room::free_lift, false);

    MapIndex first{xFirst, yFirst};
    const MapIndex last{xLast, yLast};
    int size = freshSize;
    bool upgraded = false;
    int powerIndex = -1;  // a replaced room hands on its place among the switched-off rooms, the left one's last
    std::vector<platform::Ref<GameObject>> people;
    std::vector<ThisRoom*> takenOver;

    if (InMap(first.x, first.y) && Cell(first.x, first.y).roomId == roomType) {
        ThisRoom* old = RoomOf(Cell(first.x, first.y).room);
        // An upgrade goes up by exactly one level. Asking for level 2 on a level 1 room of size 3
        // gives a level 2 room of size 3, whatever freshSize says.
        if (old && !old->gameObject().IsDestroying() && old->lvl() == level - 1) {
            size = old->size();
            people = old->people();
            powerIndex = LeaveRationing(*old);
            takenOver.push_back(old);
            upgraded = true;
        }
    }
    if (merge && InMap(first.x - 1, first.y) && Cell(first.x - 1, first.y).roomId == roomType) {
        ThisRoom* left = RoomOf(Cell(first.x - 1, first.y).room);
        // Merging needs the same kind and level and a joint size of at most 3: sizes 2 and 1
        // merge, 2 and 2 stay apart. A room just destroyed can still be named by its cells, hence
        // the IsDestroying test.
        if (left && !left->gameObject().IsDestroying() && left->size() + size <= 3 && left->lvl() == level) {
            // Writes the neighbour's first cell into first, so the new room is placed from there
            // and covers both.
            FindRoomBeginig(first.x - 1, first.y, first.x, first.y);
            people.insert(people.end(), left->people().begin(), left->people().end());
            size += left->size();
            powerIndex = LeaveRationing(*left);
            takenOver.push_back(left);
        }
    }

    GameObject& object = gameObject().GetWorld().Instantiate(Rooms::GetRoomPrefab(roomType, size, level),
                                                             allRooms ? &allRooms->transform() : nullptr);
    ThisRoom* room = object.GetComponent<ThisRoom>();
    if (!room)
        throw std::runtime_error("The template " + Rooms::GetRoomPrefab(roomType, size, level) + " has no room.");
    room->roomId = roomType;
    if (roomType != Room::transport_0 && !roomCombatControllers.empty()) {
        // The list is ordered by size, with the controller for size 1 at index 0. Lifts get none.
        if (size < 1 || size > static_cast<int>(roomCombatControllers.size()))
            throw std::runtime_error("No combat controller for rooms of size " + std::to_string(size));
        GameObject& controller = gameObject().GetWorld().Instantiate(
            roomCombatControllers[static_cast<std::size_t>(size - 1)], &object.transform());
        room->roomCombatController = controller.GetComponent<RoomCombatController>();
    }
    AddRoomToAllRooms(object, roomType);
    SetRoomPosition(object, first.x, first.y);
    SetRoomData(*room, people, size, powerIndex);
    // The cells must name the new object before AddWalls runs, because it finds the room and its
    // width through them.
    SetMapIndexes(*room, roomType, first.x, last.x, first.y, last.y);
    for (ThisRoom* old : takenOver) {
        // Listeners get both rooms before the old one is unfiled and destroyed, so they can still
        // read it.
        RoomTakenOver.Invoke(*old, *room);
        UnfileRoom(old->gameObject());
        gameObject().GetWorld().Destroy(&old->gameObject());
    }
    // An upgraded room keeps its right edge, and with it the placeholder or neighbour already
    // there.
    if (!upgraded) BuildFreeSpace(roomType, last.x, last.y);
    RemoveRoomToReplace(replace);
    AddWalls(xFirst, yFirst);
    SetRoomTiles(object, true);
    SetUpDeathPeople(*room);
    room->lvl(level);
    // Raised last, when map, lists, walls and tiles already hold the new room.
    NewBuildingCreated.Invoke();
    return *room;
}

// The list is chosen before the manager is looked up, so a kind with no list throws even when
// there is no manager to file it in.
void ManagerBuilding::AddRoomToAllRooms(GameObject& newRoom, Room roomId) {
    using List = ManagerObjectRooms::RoomList ManagerObjectRooms::*;
    List list = nullptr;
    switch (Rooms::GetRoomPurpose(roomId)) {
        case Rooms::Purpose::transport: list = &ManagerObjectRooms::rest; break;
        case Rooms::Purpose::production: list = &ManagerObjectRooms::production; break;
        case Rooms::Purpose::warehouse: list = &ManagerObjectRooms::storage; break;
        case Rooms::Purpose::bedroom: list = &ManagerObjectRooms::bedroom; break;
        case Rooms::Purpose::school: list = &ManagerObjectRooms::school; break;
        default:
            throw std::runtime_error(Rooms::RoomName(roomId) + " don't have place in manager object rooms list");
    }
    ManagerObjectRooms* rooms = Static_Managers::ManagerObjectRooms();
    if (!rooms) return;
    (rooms->*list).emplace_back(&newRoom);
    // This kind is filed twice, under production as well as electricity.
    if (roomId == Room::production_0) rooms->electricity.emplace_back(&newRoom);
}

void ManagerBuilding::UnfileRoom(const GameObject& room) {
    if (ManagerObjectRooms* rooms = Static_Managers::ManagerObjectRooms()) rooms->RemoveRoom(room);
}

// Takes a room out of the rationing and returns its place among the switched-off rooms, where -1
// stands for a powered room. SetRoomData reads the number the same way.
int ManagerBuilding::LeaveRationing(const ThisRoom& room) {
    // Without rationing the power state is handed on as it stands.
    if (!managerElectricity) return room.electricity() ? -1 : 0;
    // The place has to be read before the room is removed.
    const int index = managerElectricity->GetTurnOffRoomIndex(room.gameObject());
    managerElectricity->RoomRemoveDestroyed(room.gameObject());
    return index;
}

// Walks left for as long as the cells name the same object. On an empty cell it walks across the
// empty cells beside it, as those match too.
void ManagerBuilding::FindRoomBeginig(int x, int y, int& foundX, int& foundY) const {
    const GameObject* object = allMap.at(static_cast<std::size_t>(x)).at(static_cast<std::size_t>(y)).room.Get();
    while (InMap(x - 1, y) && allMap[static_cast<std::size_t>(x - 1)][static_cast<std::size_t>(y)].room.Get() == object)
        --x;
    foundX = x;
    foundY = y;
}

int ManagerBuilding::GetMinX(int startX, int startY) const {
    int x = startX, y = startY;
    FindRoomBeginig(startX, startY, x, y);
    return x;
}

// The same walk to the right: for the entrance, starting at column 0 gives 2.
int ManagerBuilding::GetMaxX(int startX, int startY) const {
    const GameObject* object =
        allMap.at(static_cast<std::size_t>(startX)).at(static_cast<std::size_t>(startY)).room.Get();
    int x = startX;
    while (InMap(x + 1, startY) &&
           allMap[static_cast<std::size_t>(x + 1)][static_cast<std::size_t>(startY)].room.Get() == object)
        ++x;
    return x;
}

void ManagerBuilding::SetRoomPosition(GameObject& room, int xIndexFirst, int yIndexFirst) {
    const Rooms::Space& first = Cell(xIndexFirst, yIndexFirst);
    const Vector3 size = BoxSize(room);
    room.transform().SetPosition({first.mapX + size.x / 2, first.mapY + size.y / 2, zAxis});
}

void ManagerBuilding::SetRoomData(ThisRoom& room, const std::vector<platform::Ref<GameObject>>& people, int size,
                                  int powerTurnOfIndex) {
    if (managerElectricity) {
        // A powered room is added as switched on. A switched-off one goes back in at the index it
        // left, so a rebuild does not change its turn.
        if (powerTurnOfIndex == -1) managerElectricity->RoomAdd(room.gameObject(), true);
        else managerElectricity->InsertRebuildeTurnedOffdRoom(powerTurnOfIndex, room.gameObject());
    }
    // A kind without a row keeps the name of its template.
    if (const ContentRow* row = roomNames ? roomNames->GetRow(Rooms::RoomName(room.roomId)) : nullptr)
        room.gameObject().name = (*row)["name"].ToText();
    room.electricity(powerTurnOfIndex == -1);
    room.size(size);
    room.SetHumans(people);
}

void ManagerBuilding::SetMapIndexes(ThisRoom& room, Room roomType, int xIndexFirst, int xIndexLast, int yIndexFirst,
                                    int yIndexLast) {
    room.minMapIndex = {xIndexFirst, yIndexFirst};
    room.maxMapIndex = {xIndexLast, yIndexLast};
    for (int x = xIndexFirst; x <= xIndexLast; ++x) {
        // A room lies in a single row, so the loop runs over columns alone.
        Rooms::Space& space = Cell(x, yIndexLast);
        space.room = &room.gameObject();
        space.roomId = roomType;
    }
}

// Offers the places a new room opens up: two cells to its right, and for a lift also the cell
// below. A room on columns 3 and 4 offers 5 and 6. In a grid 6 wide, column 6 is off the map and
// nothing is offered.
void ManagerBuilding::BuildFreeSpace(Room roomType, int xIndex, int yIndex) {
    if (Rooms::GetRoomFree(roomType) == Room::free_lift) AddBuildSpace({xIndex}, {yIndex + 1}, Room::free_lift);
    AddBuildSpace({xIndex + 1, xIndex + 2}, {yIndex, yIndex}, Room::free_room);
}

void ManagerBuilding::RemoveRoomToReplace(GameObject* room) {
    if (!room) return;
    // The lists are cleared before the object goes, so ShowFreeRooms does not come across it. For
    // a real room nothing matches.
    std::erase_if(allRoomsFreeSpace, [&](const auto& p) { return p.Get() == room; });
    std::erase_if(allLiftsFreeSpace, [&](const auto& p) { return p.Get() == room; });
    // In an upgrade the replaced object is the old room, which Build has already destroyed.
    if (!room->IsDestroying()) gameObject().GetWorld().Destroy(room);
}

GameObject& ManagerBuilding::MakeWall(ThisRoom& room, bool open, float x) {
    GameObject& wall = gameObject().GetWorld().Instantiate(Rooms::GetWallPrefab(open), &room.transform());
    const Vector3 at = room.transform().GetPosition();
    wall.transform().SetPosition({x, at.y, at.z});
    return wall;
}

// Gives the room a wall on both sides: open towards a neighbouring room, closed towards the grid's
// edge, an empty cell or a placeholder. Any cell of the room will do as the start, since its ends
// are looked up in the map.
void ManagerBuilding::AddWalls(int startX, int startY) {
    ThisRoom* room = RoomOf(Cell(startX, startY).room);
    if (!room) return;
    const int first = GetMinX(startX, startY);
    const int last = GetMaxX(startX, startY);
    const float halfWidth = BoxSize(room->gameObject()).x / 2;
    const float centre = room->transform().GetPosition().x;

    // An open side shares one wall with the neighbour: the neighbour's own goes.
    auto side = [&](int x, bool left) {
        ThisRoom* neighbour =
            InMap(x, startY) && !IsPlaceholder(Cell(x, startY).roomId) ? RoomOf(Cell(x, startY).room) : nullptr;
        // A room centred on x 5 and 4 wide gets its walls at 3 and 7.
        GameObject& wall = MakeWall(*room, neighbour != nullptr, left ? centre - halfWidth : centre + halfWidth);
        (left ? room->wallLeft : room->wallRight) = &wall;
        if (!neighbour) return;
        platform::Ref<GameObject>& theirs = left ? neighbour->wallRight : neighbour->wallLeft;
        if (theirs && !theirs->IsDestroying()) gameObject().GetWorld().Destroy(theirs.Get());
        // Both rooms now name the same wall, though it is a child of the new one.
        theirs = &wall;
    };
    side(first - 1, true);
    side(last + 1, false);
}

// Sets or clears the border tiles under the room's box. Without a tile map or a collider it does
// nothing.
void ManagerBuilding::SetRoomTiles(const GameObject& room, bool set) {
    if (!borderTileMap) return;
    const auto* box = room.GetComponent<platform::BoxCollider>();
    if (!box) return;
    const platform::Bounds bounds = box->GetBounds();
    const platform::TileCell from = borderTileMap->WorldToCell(bounds.Min());
    const platform::TileCell to = borderTileMap->WorldToCell(bounds.Max());
    // The end cell is left out: from 2 to 5 covers 2, 3 and 4, so the tiles of a neighbour
    // starting at 5 are not touched.
    for (int x = from.x; x < to.x; ++x)
        for (int y = from.y; y < to.y; ++y) borderTileMap->SetTile({x, y}, set ? borderRuleTile : std::string());
}

// Dead hobos taken over from an old room go through HumanDie again in the new one. Living ones and
// empty handles are skipped.
void ManagerBuilding::SetUpDeathPeople(ThisRoom& room) {
    for (const auto& occupant : room.people())
        if (ThisHuman* human = occupant ? occupant->GetComponent<ThisHuman>() : nullptr; human && !human->isAlive)
            human->HumanDie(false, false);
}

// Refuses a room that has rooms on both sides, as removing it would leave a gap in the row. At the
// right edge of the grid it is allowed at once, and a placeholder does not count as a room.
bool ManagerBuilding::IsRoomAvailableForDestroy(MapIndex min, MapIndex max) const {
    if (!InMap(max.x + 1, max.y)) return true;
    return !(InMap(min.x - 1, min.y) && IsRoom(min.x - 1, min.y) && IsRoom(max.x + 1, max.y));
}

// A lift can go when no room stands below it, to its left or to its right. Placeholders there do
// not hold it back.
bool ManagerBuilding::IsLiftAvailableForDestroy(MapIndex min, MapIndex max) const {
    if (min.x != max.x && min.y != max.y) throw std::runtime_error("LIFT ERROR XD");
    if (InMap(min.x, min.y + 1) && IsRoom(min.x, min.y + 1)) return false;
    const bool left = InMap(min.x - 1, min.y) && IsRoom(min.x - 1, min.y);
    const bool right = InMap(max.x + 1, max.y) && IsRoom(max.x + 1, max.y);
    return !left && !right;
}

// Removes the placeholder that starts at this cell and empties its cells, stopping at the grid's
// edge. The kind is not checked, so the caller must know that a placeholder stands there. A cell
// that is empty or off the grid is left alone.
void ManagerBuilding::RemovePlaceholderAt(int x, int y, int cells, std::vector<platform::Ref<GameObject>>& list) {
    if (!InMap(x, y) || !Cell(x, y).room) return;
    GameObject* placeholder = Cell(x, y).room.Get();
    std::erase_if(list, [&](const auto& p) { return p.Get() == placeholder; });
    if (!placeholder->IsDestroying()) gameObject().GetWorld().Destroy(placeholder);
    for (int i = x; i < x + cells && InMap(i, y); ++i) {
        Cell(i, y).room.Reset();
        Cell(i, y).roomId = Room::none;
    }
}

// Takes one step of size off a room by destroying it and building what is left anew, and returns
// the refund. Rebuilding goes through BuildRoom, so it costs nothing and is not counted on the
// card.
int ManagerBuilding::DestroyRoom(ThisRoom& room) {
    // The room's values are copied first, as the room is given up for destruction before they are
    // used.
    const MapIndex min = room.minMapIndex;
    const MapIndex max = room.maxMapIndex;
    const int size = room.size();
    const Room kind = room.roomId;
    const int level = room.lvl();
    ThisRoom* leftNeighbour = InMap(min.x - 1, min.y) ? RoomOf(Cell(min.x - 1, min.y).room) : nullptr;

    UnfileRoom(room.gameObject());
    if (managerElectricity) managerElectricity->RoomRemoveDestroyed(room.gameObject());
    SetRoomTiles(room.gameObject(), false);
    gameObject().GetWorld().Destroy(&room.gameObject());
    // Runs after the room has left the lists, so the caps are updated without it.
    DestroyRoomDone(kind);
    // The row will now end two cells earlier, so the old place to the right goes; the steps below
    // offer the freed cells instead.
    RemovePlaceholderAt(max.x + 1, max.y, 2, allRoomsFreeSpace);
    // The count is lowered before the price is read, so a price that depends on the count is the
    // one for the lower count.
    const float price = DecreaseRoomsCount(kind);
    if (size == 3) {
        // A size 3 room on columns 3 to 8 is rebuilt on 3 and 4, then on 5 and 6. The second call
        // merges the two into size 2 unless the first has already filled up a left neighbour to
        // size 3. Columns 7 and 8 become a free place.
        BuildRoom({min.x, min.x + 1}, {min.y, min.y}, kind, level);
        BuildRoom({min.x + 2, min.x + 3}, {min.y, min.y}, kind, level);
    } else if (size == 2) {
        BuildRoom({min.x, min.x + 1}, {min.y, min.y}, kind, level);
    } else {
        AddBuildSpace({max.x - 1, max.x}, {max.y, max.y}, Room::free_room);
        // The wall it shared with its left neighbour goes with it: close that side again.
        if (leftNeighbour) {
            // The neighbour's right edge is its centre plus half its width, where the closed wall
            // is put.
            const float edge = leftNeighbour->transform().GetPosition().x + BoxSize(leftNeighbour->gameObject()).x / 2;
            leftNeighbour->wallRight = &MakeWall(*leftNeighbour, false, edge);
        }
    }
    return PayBack(kind, price);
}

void ManagerBuilding::DestroyRoomDone(Room roomId) {
    ManagerIncome* income = Static_Managers::ManagerIncome();
    if (!income) return;
    if (Rooms::GetRoomPurpose(roomId) == Rooms::Purpose::bedroom) income->UpdateHumanCap();
    if (Rooms::GetRoomPurpose(roomId) == Rooms::Purpose::warehouse) income->UpdateScrapCap();
}

// Expects a lift that IsLiftAvailableForDestroy allows, so that the cells below and to the right
// hold placeholders at most. Returns the refund.
int ManagerBuilding::DestroyLift(ThisRoom& lift) {
    const MapIndex at = lift.minMapIndex;
    const Room kind = lift.roomId;
    UnfileRoom(lift.gameObject());
    if (managerElectricity) managerElectricity->RoomRemoveDestroyed(lift.gameObject());
    SetRoomTiles(lift.gameObject(), false);
    gameObject().GetWorld().Destroy(&lift.gameObject());
    // The lift's own cell becomes a free lift place again. The places it had opened below and to
    // the right are removed, as nothing leads to them any more.
    AddBuildSpace({at.x}, {at.y}, Room::free_lift);
    RemovePlaceholderAt(at.x, at.y + 1, 1, allLiftsFreeSpace);
    RemovePlaceholderAt(at.x + 1, at.y, 2, allRoomsFreeSpace);
    return PayBack(kind, DecreaseRoomsCount(kind));
}

std::vector<ThisCardBuild*> ManagerBuilding::BuildCards() const {
    return buildPanelCards ? ThisCardBuild::Under(*buildPanelCards) : std::vector<ThisCardBuild*>{};
}

// Counts are matched to cards by position, so they must come in the order BuildCards returns. A
// different length throws before any card is changed.
void ManagerBuilding::SetUpBuildedRoomsCount(const std::vector<int>& counts) {
    const auto cards = BuildCards();
    if (cards.size() != counts.size())
        throw std::runtime_error("Setting build room cards count of builded room error - length missmatch.");
    for (std::size_t i = 0; i < counts.size(); ++i) cards[i]->buildedRooms(counts[i]);
}

ThisCardBuild* ManagerBuilding::FindCard(Room roomId) const {
    for (ThisCardBuild* card : BuildCards())
        if (card->roomId == roomId) return card;
    return nullptr;
}

// Takes one room off the card and returns the card's price after that, or 0 when there is no such
// card.
float ManagerBuilding::DecreaseRoomsCount(Room roomId) {
    ThisCardBuild* card = FindCard(roomId);
    // A kind with no room counted has paid nothing to give back.
    if (!card || card->buildedRooms() == 0) return 0;
    card->buildedRooms(card->buildedRooms() - 1);
    return static_cast<float>(card->roomPirceCurrent);
}

// Tells what a destroy would give back without changing the card's count.
float ManagerBuilding::WahtIsFinalBuildingDestroyReturn(Room roomId) const {
    const ThisCardBuild* card = FindCard(roomId);
    if (!card || card->buildedRooms() == 0) return 0;
    return static_cast<float>(Refund(card->WahtIsBuildingDestroyReturn()));
}

// The cast drops the fraction: a price of 75 at 50 percent gives 37.
int ManagerBuilding::Refund(float price) const { return static_cast<int>(price * giveBackCansPrecentage / 100.0f); }

// Works out the refund and reports it, but leaves the balance alone; the caller credits what is
// returned.
int ManagerBuilding::PayBack(Room roomId, float price) const {
    const int refund = Refund(price);
    Analytics::Analytics::CreateEvent("currency_can_acquire", 2)
        .AddParam("value", refund)
        .AddParam("place", "destroy")
        .Send();
    Analytics::Analytics::CreateEvent("room_destroy", 1).AddParam("id", Rooms::RoomName(roomId)).Send();
    return refund;
}
