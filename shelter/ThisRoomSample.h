#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"

class ThisRoom;

// The sample room whose floor every room shares: the reference geometry of a one-unit room.
class ThisRoomSample : public platform::Component {
public:
    platform::Ref<platform::GameObject> floor;  // carries the floor's box collider
    platform::Ref<platform::GameObject> wall;

    // The sample's position minus the centre of its floor.
    platform::Vector3 FloorLocalPosition() const;
    // A panic spot on the floor of room: a quarter of the room's width right or left of the floor
    // centre, at a random depth up to half the floor's depth towards the viewer.
    platform::Vector3 FloorPositionRandLeftRight(const ThisRoom& room, bool right) const;
};
