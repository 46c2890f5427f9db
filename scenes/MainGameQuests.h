#pragma once

#include "scenes/GameScenes.h"

class ContentLibrary;
namespace platform {
class Transform;
}

// Quests: the quest service with its checkers, the quest window with its card and reward tile
// templates, the resources' reward pictures, and the HUD's quest button with its badge.
namespace MainGameQuests {

// Gives the window's root, which the scene places over the rest of the HUD.
platform::Transform& Build(const ContentLibrary& content, GameScenes::MainGameParts& parts, platform::Transform& hud);

}  // namespace MainGameQuests
