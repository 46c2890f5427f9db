/*
 * Derives spots in other rooms from the sample's floor collider. The offset from the sample's
 * origin to its floor centre is applied to the target room's position, so it holds for rooms laid
 * out like the sample.
 */
#include "shelter/ThisRoomSample.h"

#include <stdexcept>

#include "platform/math/Random.h"
#include "platform/physics/BoxCollider.h"
#include "shelter/ThisRoom.h"

namespace {
platform::Bounds FloorBounds(const platform::Ref<platform::GameObject>& floor) {
    const auto* collider = floor ? floor->GetComponent<platform::BoxCollider>() : nullptr;
    if (!collider) throw std::runtime_error("The sample room's floor has no box collider.");
    return collider->GetBounds();
}
}  // namespace

platform::Vector3 ThisRoomSample::FloorLocalPosition() const {
    // The floor's collider covers the same box as its picture, so its centre is the floor's centre.
    return transform().GetPosition() - FloorBounds(floor).center;
}

platform::Vector3 ThisRoomSample::FloorPositionRandLeftRight(const ThisRoom& room, bool right) const {
    const platform::Vector3 floorSize = FloorBounds(floor).Size();
    platform::Vector3 spot = room.transform().GetPosition() - FloorLocalPosition();
    // The sample's floor is one unit wide: at 4 across, a room of size 2 is 8 wide and the shift
    // is 2.
    const float shift = floorSize.x * static_cast<float>(room.size()) / 4.0f;
    spot.x += right ? shift : -shift;
    spot.z -= platform::Random::Shared().Range(0.0f, floorSize.z / 2.0f);
    return spot;
}
