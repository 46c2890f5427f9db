/*
 * Keeps the switchable rooms in two places, per-kind lists of powered rooms and one list of
 * switched-off rooms, and moves rooms between them to match the scrap stock. Each decision turns
 * the stock into a target number of dark rooms, compares it with the rooms now off, and moves one
 * room at most toward it. A move leaves the total of switchable rooms alone; that total changes
 * when a room joins, leaves or succeeds another. OnCreate has to run before rooms are added,
 * because it builds the shutdown order and the per-kind lists that the other methods look up.
 */
#include "shelter/ManagerElectricity.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "framework/content/ContentDataTable.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ThisBar.h"
#include "shelter/ThisRoom.h"

namespace {
using Room = Rooms::Room;
using platform::GameObject;

ThisRoom* RoomOf(const platform::Ref<GameObject>& object) {
    return object ? object->GetComponent<ThisRoom>() : nullptr;
}

void SetPower(const platform::Ref<GameObject>& object, bool on) {
    if (ThisRoom* room = RoomOf(object)) room->electricity(on);
}

// Drops every entry for the room and tells whether there was one; callers use the result to know
// if the room was in that list.
bool Erase(ManagerElectricity::RoomList& list, const GameObject& room) {
    return std::erase_if(list, [&](const auto& r) { return r.Get() == &room; }) > 0;
}
}  // namespace

void ManagerElectricity::OnCreate() {
    if (!roomNames || !settings) throw std::runtime_error("ManagerElectricity has no room or settings table.");
    const ContentRow* ratio = settings->GetRow("turnOffRoomsStartRatio");
    if (!ratio) throw std::runtime_error("The electricity settings have no row \"turnOffRoomsStartRatio\".");
    turnOffRoomsStartRatio = (*ratio)["value"].ToFloat();
    // The ratio divides the stock: at 0 or below rationing would have no start level.
    if (!(turnOffRoomsStartRatio > 0)) throw std::runtime_error("\"turnOffRoomsStartRatio\" must be above 0.");
    indexRoomType = 0;
    indexRooms.clear();
    noSwitchableRooms.clear();
    bestShutDowns.clear();

    std::map<int, Room> byOrder;
    for (const ContentRow& row : roomNames->data) {
        const std::string id = row["id"].ToText();
        const std::optional<Room> kind = Rooms::RoomFromName(id);
        if (!kind) throw std::runtime_error("The room names table has a row \"" + id + "\" that names no room kind.");
        const int order = row["orderOfShutDown"].ToInt();
        // Such a kind gets no place in the order and no powered list, so the rationing methods
        // have to test IsRoomSwitchable before asking for its list.
        if (order == NOT_LIGT_SWITCHABLE_RROM) {
            noSwitchableRooms.push_back(*kind);
            continue;
        }
        byOrder[order] = *kind;
        // It counts spared rooms from the end of the list: below 0 it would point past it.
        const int best = row["bestShutDown"].ToInt();
        if (best < 0) throw std::runtime_error("\"bestShutDown\" of " + id + " must not be negative.");
        bestShutDowns[*kind] = best;
    }
    // The orders must run from 0 without gaps: with orders 0 and 2 the map holds two kinds, the
    // search for 1 fails and loading stops.
    for (int order = 0; order < static_cast<int>(byOrder.size()); ++order) {
        const auto found = byOrder.find(order);
        if (found == byOrder.end())
            throw std::runtime_error("The room shutdown order has no kind for " + std::to_string(order) + ".");
        indexRooms.push_back(found->second);
    }
    roomsOff.clear();
    roomsDict.clear();
    // Each kind gets its empty list now, since PoweredList throws for a kind without one.
    for (Room kind : indexRooms) roomsDict[kind];
}

void ManagerElectricity::MakeRoomOnOffDecision() {
    // Without an income manager, with usage locked or with stock above the first boost, no target
    // is computed: each call brings back one room until none is off.
    if (!managerIncome || managerIncome->usageLocked || !managerIncome->IsCurrentStockOnFirstBoost()) {
        RoomNextTurnOn();
    } else {
        const int target = GetRoomsCountToBeTurnedOff();
        const int off = static_cast<int>(roomsOff.size());
        if (off < target)
            RoomNextTurnOff();
        else if (off > target)
            RoomNextTurnOn();
    }
    if (managerIncome) managerIncome->UpdateAllUsageAndDemand();
}

// The start level is split into n equal steps, and each full step the stock reaches keeps one room
// lit. With 4 rooms and a = 0.6, the steps 0.25 and 0.5 are reached, so 2 rooms should be off; at
// a = 0.2 none is reached and all 4 should be.
int ManagerElectricity::GetRoomsCountToBeTurnedOff() const {
    const int n = allSwitchableRoomsCount;
    const ThisBar* bar = managerIncome ? managerIncome->barScrap.Get() : nullptr;
    if (n <= 0 || !bar) return 0;
    // The stock measured against the level where rationing starts.
    const float a = bar->normalizedCurrentStock() / (bar->normalizedLeftMargin() * turnOffRoomsStartRatio);
    if (a > 1) return 0;
    // One more than can be off, so the target stays unmet even with all rooms dark;
    // RoomNextTurnOff then finds nothing and returns false.
    if (a < 0) return n + 1;  // no scrap demand
    const float step = 1.0f / static_cast<float>(n);
    int k = 0;
    for (float sum = step; sum <= a; sum += step) ++k;
    return n - k;
}

bool ManagerElectricity::RoomNextTurnOff() {
    const int kinds = static_cast<int>(indexRooms.size());
    for (int tries = 0; tries < kinds; ++tries) {
        // Moving on before looking makes successive calls go round the kinds instead of draining
        // one. Kinds without powered rooms are passed over, and after a full round the index is
        // back where it started.
        indexRoomType = (indexRoomType + 1) % kinds;
        const Room kind = indexRooms[static_cast<std::size_t>(indexRoomType)];
        RoomList& list = PoweredList(kind);
        if (list.empty()) continue;
        ListSort(kind);
        const int count = static_cast<int>(list.size());
        const int best = bestShutDowns.at(kind);
        // The list is sorted by rising usage, so counting from the end spares the largest users.
        // With 5 rooms and best 1, index 3 goes off, the second largest; with 2 rooms and best 2
        // there are too few to spare, and the smallest user at index 0 goes.
        const auto chosen = list.begin() + (best < count ? count - 1 - best : 0);
        // Copied before the erase, which invalidates the iterator.
        const platform::Ref<GameObject> room = *chosen;
        list.erase(chosen);
        roomsOff.push_back(room);
        SetPower(room, false);
        return true;
    }
    return false;
}

void ManagerElectricity::RoomNextTurnOn() {
    if (roomsOff.empty()) return;
    const platform::Ref<GameObject> room = roomsOff.back();
    roomsOff.pop_back();
    if (!room) return;
    // The room is still in the total while off, so it rejoins its powered list without being
    // counted again.
    RoomAdd(*room, false);
    SetPower(room, true);
}

void ManagerElectricity::RoomAdd(GameObject& room, bool newRoom) {
    const ThisRoom* thisRoom = room.GetComponent<ThisRoom>();
    if (!thisRoom || !IsRoomSwitchable(thisRoom->roomId)) return;
    PoweredList(thisRoom->roomId).emplace_back(&room);
    if (newRoom) ++allSwitchableRoomsCount;
}

void ManagerElectricity::RoomRemoveDestroyed(const GameObject& room) {
    const ThisRoom* thisRoom = room.GetComponent<ThisRoom>();
    if (!thisRoom || !IsRoomSwitchable(thisRoom->roomId)) return;
    const auto list = roomsDict.find(thisRoom->roomId);
    // Both lists are searched before the count changes, so no entry stays behind in either and the
    // room is subtracted once.
    const bool powered = list != roomsDict.end() && Erase(list->second, room);
    // A room that rationing never held leaves the count alone.
    if (Erase(roomsOff, room) || powered) --allSwitchableRoomsCount;
}

// For a replaced room, ask before RoomRemoveDestroyed, which takes it out of the list and would
// make the answer -1.
int ManagerElectricity::GetTurnOffRoomIndex(const GameObject& room) const {
    const auto found = std::ranges::find_if(roomsOff, [&](const auto& r) { return r.Get() == &room; });
    return found == roomsOff.end() ? -1 : static_cast<int>(found - roomsOff.begin());
}

void ManagerElectricity::InsertRebuildeTurnedOffdRoom(int index, GameObject& room) {
    if (index == -1) return;
    // A place past the end, possible once other rooms have left the list, becomes the last one.
    const auto at = index < static_cast<int>(roomsOff.size()) ? roomsOff.begin() + index : roomsOff.end();
    roomsOff.emplace(at, &room);
    // Makes up for the one subtracted when the replaced room left.
    ++allSwitchableRoomsCount;
}

void ManagerElectricity::RoomTurnOff(GameObject& room) {
    ThisRoom* thisRoom = room.GetComponent<ThisRoom>();
    if (!thisRoom || !IsRoomSwitchable(thisRoom->roomId)) return;
    // Only a powered room goes off: a save naming a room twice must not list it twice.
    if (!Erase(PoweredList(thisRoom->roomId), room)) return;
    roomsOff.emplace_back(&room);
    thisRoom->electricity(false);
}

bool ManagerElectricity::IsRoomSwitchable(Room kind) const {
    return std::ranges::find(noSwitchableRooms, kind) == noSwitchableRooms.end();
}

// Rooms with equal usage keep their order, and without an income manager the list stays as it is,
// so the choice then follows the order in which rooms were added.
void ManagerElectricity::ListSort(Room kind) {
    if (!managerIncome) return;
    const ManagerIncome& income = *managerIncome;
    auto usage = [&](const platform::Ref<GameObject>& object) {
        const ThisRoom* room = RoomOf(object);
        return room ? income.CalculateScrapUsageNow(*room) : 0.0f;
    };
    RoomList& list = PoweredList(kind);
    std::ranges::stable_sort(list, [&](const auto& a, const auto& b) { return usage(a) < usage(b); });
}

ManagerElectricity::RoomList& ManagerElectricity::PoweredList(Room kind) {
    const auto found = roomsDict.find(kind);
    if (found == roomsDict.end())
        throw std::runtime_error("The room kind " + Rooms::RoomName(kind) + " has no place in the shutdown order.");
    return found->second;
}

