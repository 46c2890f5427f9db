#pragma once

#include "scenes/GameScenes.h"

class ContentLibrary;
namespace platform {
class Transform;
}

// Scavenging: the street that runs the trips, the exit door with its trigger volume, the slot
// manager with the row of cards, the trip events and the log, and the scavengers popup on the HUD.
// After the hobos and their panels: the street, the back-door queue and the hobo list exist.
namespace MainGameScavenging {
void Build(const ContentLibrary& content, GameScenes::MainGameParts& parts, platform::Transform& hud);
}
