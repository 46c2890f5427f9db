#pragma once

#include "scenes/GameScenes.h"

class ContentLibrary;
namespace platform {
class Transform;
}

// The shop: its manager on the checked shop tables, the popup with its paged cards, the card
// templates for one, three and four offers, and the HUD button with the badge.
namespace MainGameShop {

void BuildManager(const ContentLibrary& content, GameScenes::MainGameParts& parts);
// Gives the popup's root, which the scene places over the rest of the HUD.
platform::Transform& BuildPanel(const ContentLibrary& content, GameScenes::MainGameParts& parts, platform::Transform& hud);

}  // namespace MainGameShop
