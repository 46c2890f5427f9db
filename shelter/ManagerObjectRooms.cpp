/*
 * Looks rooms up by walking the filed lists, whose references may be empty, so the lookups go
 * through RoomOf and skip what has no room. The hobo queries narrow step by step: rooms with a
 * living hobo, then those not on fire, then the same rooms sorted by position. FocusOnMaker ties a
 * resource key to the room that makes it.
 */
#include "shelter/ManagerObjectRooms.h"

#include <algorithm>

#include "framework/events/ResourceGameEvent.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerEventsTabaco.h"
#include "hobos/ThisHuman.h"
#include "shelter/ThisRoom.h"

namespace {

ThisRoom* RoomOf(const platform::Ref<platform::GameObject>& object) {
    return object ? object->GetComponent<ThisRoom>() : nullptr;
}

bool HasAliveHoboOffParty(const ThisRoom& room) {
    return std::any_of(room.people().begin(), room.people().end(), [](const platform::Ref<platform::GameObject>& object) {
        const ThisHuman* human = object ? object->GetComponent<ThisHuman>() : nullptr;
        return human && human->isAlive && !human->IsOnTheParty();
    });
}

}  // namespace

void ManagerObjectRooms::OnCreate() {
    if (entrance) rest.emplace_back(entrance.Get());
}

void ManagerObjectRooms::RemoveRoom(const platform::GameObject& room) {
    auto remove = [&](RoomList& list) {
        std::erase_if(list, [&](const platform::Ref<platform::GameObject>& r) { return r.Get() == &room; });
    };
    // The electricity list is not in all, so it is cleared on its own; skipped, it would keep the
    // removed room.
    remove(electricity);
    for (RoomList* list : all) remove(*list);
}

platform::GameObject* ManagerObjectRooms::GetProductionRoom(Rooms::Room type) const {
    for (const auto& object : production)
        if (const ThisRoom* room = RoomOf(object); room && room->roomId == type) return object.Get();
    return nullptr;
}

platform::GameObject* ManagerObjectRooms::GetRoomMaking(const std::string& resource) const {
    // The keys must match those the income and resource code puts into its events.
    if (resource == "scrap") return GetProductionRoom(Rooms::Room::production_0);
    if (resource == "alcohol") return GetProductionRoom(Rooms::Room::production_1);
    if (resource == "tabacco") return GetProductionRoom(Rooms::Room::production_2);
    return nullptr;
}

void ManagerObjectRooms::FocusOnMaker(ResourceGameEvent& news) {
    if (const ManagerObjectRooms* rooms = Static_Managers::ManagerObjectRooms())
        news.SetFocusTarget(rooms->GetRoomMaking(news.resource));
}

std::vector<ThisRoom*> ManagerObjectRooms::GetRoomsWithAliveHobos() const {
    std::vector<ThisRoom*> rooms;
    for (const RoomList* list : all)
        for (const auto& object : *list)
            if (ThisRoom* room = RoomOf(object); room && HasAliveHoboOffParty(*room)) rooms.push_back(room);
    return rooms;
}

std::vector<ThisRoom*> ManagerObjectRooms::GetRoomWithAliveHobosWithoutFire() const {
    std::vector<ThisRoom*> rooms;
    const ManagerEventsTabaco* fires = Static_Managers::ManagerEventsTobacco();
    // A room filed in several lists is kept once, at its first place. With no fire manager no room
    // counts as burning.
    for (ThisRoom* room : GetRoomsWithAliveHobos())
        if (std::find(rooms.begin(), rooms.end(), room) == rooms.end() && !(fires && fires->IsInFire(*room)))
            rooms.push_back(room);
    return rooms;
}

std::vector<ThisRoom*> ManagerObjectRooms::GetRoomsWithAliveHobosWithoutFireInOrder() const {
    std::vector<ThisRoom*> rooms = GetRoomWithAliveHobosWithoutFire();
    std::stable_sort(rooms.begin(), rooms.end(), [](const ThisRoom* a, const ThisRoom* b) {
        const platform::Vector3 pa = a->transform().GetPosition(), pb = b->transform().GetPosition();
        // Rooms at (4, 2), (1, 2) and (0, 5) come out as (0, 5), (1, 2), (4, 2); heights must be
        // exactly equal to count as one floor.
        if (pa.y != pb.y) return pa.y > pb.y;
        return pa.x < pb.x;
    });
    return rooms;
}
