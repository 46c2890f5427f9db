#pragma once

#include "scenes/GameScenes.h"

class ThisPanelHoboStats;
namespace platform {
class Transform;
}

// The hobo card, the all-hobos list with its stat drop-down and its button in the bottom bar, the
// send-away popup, and the pictures their item slots share.
namespace MainGameHoboPanels {
// After the HUD (the bottom bar) is built; hud is the HUD canvas. Gives the single card, for the
// start-up to set up.
ThisPanelHoboStats& Build(GameScenes::MainGameParts& parts, platform::Transform& hud);
// The template of the list's cards.
inline constexpr const char* hoboCardTemplate = "HUD/HoboCard";
}  // namespace MainGameHoboPanels
