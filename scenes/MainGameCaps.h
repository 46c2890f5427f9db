#pragma once

#include "shelter/Rooms.h"

class ContentDataTable;
namespace platform {
class GameObject;
class World;
}  // namespace platform

// The capacity rooms of the main scene: the rows of the bedrooms and the warehouses.
namespace MainGameCaps {
// With the bedroom and warehouse tables (rows by kind); checks both rows, so that a table that
// lacks a key fails when the scene is built.
void Build(const ContentDataTable& bedrooms, const ContentDataTable& warehouses);
// Called by the room templates: gives a bedroom or a warehouse its capacity, once the world's
// main scene has set the rows up (rooms drawn without them stay plain).
void Equip(platform::World& world, platform::GameObject& room, Rooms::Room kind);
}  // namespace MainGameCaps
