#include "framework/events/ResourceGameEvent.h"

#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerObjectRooms.h"

namespace {

// The room that makes the resource, where the camera can look when it changes.
platform::GameObject* MakerOf(const std::string& resource) {
    const ManagerObjectRooms* rooms = Static_Managers::ManagerObjectRooms();
    if (!rooms) return nullptr;
    if (resource == "scrap") return rooms->GetProductionRoom(Rooms::Room::production_0);
    if (resource == "alcohol") return rooms->GetProductionRoom(Rooms::Room::production_1);
    if (resource == "tabacco") return rooms->GetProductionRoom(Rooms::Room::production_2);
    return nullptr;
}

} // namespace

platform::Hook<ResourceGameEvent&> ResourceGameEvent::ResourceGameEventCreation;

ResourceGameEvent::ResourceGameEvent(std::string resource_, float change_, float current_, bool fromEveryMinuteUsage)
    : resource(std::move(resource_)), change(change_), current(current_) {
    if (!fromEveryMinuteUsage) ResourceGameEventCreation.Invoke(*this);
    SetFocusTarget(MakerOf(resource));
}

bool ResourceGameEvent::TryGetProperty(std::string_view name, GameEventValue& out) const {
    if (name == "resource") out = resource;
    else if (name == "change") out = change;
    else if (name == "current") out = current;
    else return false;
    return true;
}
