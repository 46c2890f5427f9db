#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shelter/Rooms.h"

class ResourceGameEvent;

class ThisRoom;
class ThisRoomSample;

// Files every room object by purpose and holds the building's fixed objects. The grid files new
// rooms and removes the ones it destroys or replaces.
class ManagerObjectRooms : public platform::Component {
public:
    using RoomList = std::vector<platform::Ref<platform::GameObject>>;

    // Editor-set.
    platform::Ref<ThisRoomSample> roomSample;
    platform::Ref<platform::GameObject> goOut;
    platform::Ref<platform::GameObject> entrance;
    platform::Ref<platform::GameObject> street;
    platform::Ref<platform::GameObject> metro;

    RoomList electricity;  // scrap production, filed in production too
    RoomList production;
    RoomList storage;
    RoomList bedroom;
    RoomList school;
    RoomList rest;  // the entrance and the lifts
    std::array<RoomList*, 5> all{&production, &storage, &bedroom, &school, &rest};

    void OnCreate() override;

    void RemoveRoom(const platform::GameObject& room);
    // The first production room of the kind; nullptr when there is none.
    platform::GameObject* GetProductionRoom(Rooms::Room type) const;
    // The first room making the resource; nullptr for one no room makes.
    platform::GameObject* GetRoomMaking(const std::string& resource) const;
    // Points news of a resource at the room making it, where the camera can look.
    static void FocusOnMaker(ResourceGameEvent& news);
    // The rooms where a living hobo is, list by list: what an attack can aim at.
    std::vector<ThisRoom*> GetRoomsWithAliveHobos() const;
    std::vector<ThisRoom*> GetRoomWithAliveHobosWithoutFire() const;
    // Top floor first, on one floor from the left.
    std::vector<ThisRoom*> GetRoomsWithAliveHobosWithoutFireInOrder() const;
};
