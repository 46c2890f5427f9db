#pragma once

#include "scenes/GameScenes.h"

class ContentLibrary;
namespace platform {
class Transform;
}  // namespace platform

// The tutorial: its driver with its tables, and its dialog, info card, tip bubble and arrow
// over everything else of the HUD.
namespace MainGameTutorial {
void Build(const ContentLibrary& content, const GameScenes::MainGameParts& parts, platform::Transform& hud);
}  // namespace MainGameTutorial
