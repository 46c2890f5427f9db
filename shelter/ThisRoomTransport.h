#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// A lift's marker of its floor.
class ThisRoomTransport : public platform::Component {
public:
    platform::Ref<platform::GameObject> floorY;

    // The world height of the lift's floor.
    float FloorGetPosY() const { return floorY->transform().GetPosition().y; }
};
