#pragma once

#include "scenes/MainGameParts.h"
#include "shelter/Rooms.h"

class ContentLibrary;
namespace platform {
class GameObject;
class World;
}  // namespace platform

// Parties: the alcohol manager with its checked settings, and the dance on the bedrooms' places.
namespace MainGameParty {
void Build(const ContentLibrary& content, GameScenes::MainGameParts& parts);
// Called by the room templates: a bedroom's places become party places too.
void Equip(platform::GameObject& room, Rooms::Room kind);
}  // namespace MainGameParty
