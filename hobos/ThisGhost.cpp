#include "hobos/ThisGhost.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "shelter/Rooms.h"
#include "shelter/ThisRoom.h"

void ThisGhost::FindRoom() {
    const platform::Vector3 at = transform().GetPosition();
    // A thin box through every depth: the ghost floats in front of the rooms it is over.
    for (platform::BoxCollider* box : platform::Physics::OverlapBox({at.x, at.y, 0}, {0.01f, 0.01f, 1000})) {
        const ThisRoom* over = box->gameObject().GetComponent<ThisRoom>();
        if (over && Rooms::IsRoomAssignable(over->roomId)) {
            room = &box->gameObject();
            return;
        }
    }
    // Not over a room: a target that is no room (the exit door) is its own trigger's to clear.
    if (room && room->GetComponent<ThisRoom>()) room = nullptr;
}
