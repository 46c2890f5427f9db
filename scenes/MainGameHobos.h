#pragma once

#include "scenes/GameScenes.h"

class ContentLibrary;

// The hobos of the main scene: the experience rules, their parent "AllHumans", the entrance queue
// with its start and footprint, the arrivals with their spawn place, and the street with the
// back-door queue.
namespace MainGameHobos {
// After the shelter is built: the registries, the rooms' parent and the walkable street exist.
// Checks the queue settings, so that a bad table fails when the scene is built.
void Build(const ContentLibrary& content, GameScenes::MainGameParts& parts);
}  // namespace MainGameHobos
