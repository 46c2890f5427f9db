#pragma once

#include "scenes/GameScenes.h"

class ContentLibrary;

// The outside services of the main scene that listen to the game: the review prompt.
namespace MainGameServices {

void Build(const ContentLibrary& content, GameScenes::MainGameParts& parts);

}  // namespace MainGameServices
