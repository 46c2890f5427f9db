#pragma once

#include "platform/math/Vector.h"

class Bake;
class ContentLibrary;
class ManagerBuilding;

namespace platform {
class GameObject;
}

// The building grid of the main scene: the entrance, the metro, the grid's template cell, the parents
// of rooms and placeholders, the border tiles, the building manager and the floor bake, wired.
namespace ShelterGrid {

struct Parts {
    ManagerBuilding* building = nullptr;
    Bake* bake = nullptr;
};

// origin: the entrance's lower left corner, where cell (0, 0) starts; streetDoor: where the lift
// column's link meets the street. The manager goes on managers; the templates must be registered.
Parts Build(platform::GameObject& managers, const ContentLibrary& content, platform::Vector3 origin,
            platform::Vector3 streetDoor);

}  // namespace ShelterGrid
