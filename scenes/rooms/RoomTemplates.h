#pragma once

namespace platform {
class World;
}

// The templates of the building grid, drawn by code: every room kind at every level and size,
// lifts, build placeholders, walls, the entrance, the metro and the grid's template cell.
namespace RoomTemplates {

constexpr float cellWidth = 2;  // one grid cell
constexpr float cellHeight = 3;
constexpr float roomDepth = 2;
constexpr int levels = 3;  // rooms are drawn for levels 1 to this

constexpr const char* entrance = "Rooms/entrance";
constexpr const char* metro = "Rooms/metro";
constexpr const char* squareSeed = "Rooms/squareSeed";

// Registers every template with the world and draws the room icons into its sprite library.
void Register(platform::World& world);

}  // namespace RoomTemplates
