#pragma once

#include <string>

namespace platform {
class World;
}

// The enemies, their nests and the rooms' combat controllers, drawn and built by code under the
// combat folder: "Combat/Rat1", "Combat/Rat2", "Combat/Crocodile1", "Combat/Crocodile2",
// "Combat/Policeman1" to "Combat/Policeman4", the nests "Combat/RatNest" and
// "Combat/CrocodilePipe", and "Combat/RoomCombat_1" to "Combat/RoomCombat_3" (by room size).
namespace EnemyTemplates {

constexpr int roomSizes = 3;
// The combat controller template of a room of the size, 1 to roomSizes.
const char* RoomCombatTemplate(int size);

// Whether an enemy or nest of this name (without the folder) is among the templates.
bool Has(const std::string& name);

// Registers the templates once per world and draws their sprites.
void Register(platform::World& world);

}  // namespace EnemyTemplates
