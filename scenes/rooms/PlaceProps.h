#pragma once

namespace platform {
class GameObject;
class World;
}  // namespace platform

// The props of the work places, drawn by code.
namespace PlaceProps {
// Gives each work place of a production room a press beside it that works with its hobo.
void Equip(platform::World& world, platform::GameObject& room);
}  // namespace PlaceProps
