#pragma once

#include <string>
#include <vector>

#include "scenes/GameScenes.h"

class ContentLibrary;
namespace platform {
class Transform;
}

// The lootbox opening popup over the HUD, its box and reward-slot templates, and the pictures of
// the lootboxes and of the rarities' backgrounds, drawn in code.
namespace MainGameLootbox {

inline constexpr const char* rewardSlotTemplate = "LootboxPanel/RewardSlot";

// Gives the popup's root, which the scene places over the rest of the HUD.
platform::Transform& Build(const ContentLibrary& content, GameScenes::MainGameParts& parts, platform::Transform& hud);
// The script command "lootbox ID [COUNT]": the lootbox opened COUNT times at once, as a quest paying
// several would.
void RunCommand(const std::vector<std::string>& words);

}  // namespace MainGameLootbox
