#pragma once

#include <string>
#include <vector>

#include "scenes/GameScenes.h"

class ContentLibrary;
namespace platform {
class Transform;
}

// Items: the factory, the inventory with its loot list and the item info popup, the HUD button
// that opens the inventory with the loot badge, the item pictures and the cell templates.
namespace MainGameItems {

// The cell templates of an item and of an empty place, for every list of items.
inline constexpr const char* CELL_ITEM = "Items/CellItem";
inline constexpr const char* CELL_EMPTY = "Items/CellEmpty";

// Gives the roots of its two popups, which the scene places over the rest of the HUD.
std::vector<platform::Transform*> Build(const ContentLibrary& content, GameScenes::MainGameParts& parts,
                                        platform::Transform& hud);
// The script command "loot RARITY TYPE [COUNT]": found items into the loot list.
void RunCommand(const std::vector<std::string>& words);

}  // namespace MainGameItems
