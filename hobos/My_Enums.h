/*
 * Numbers the kinds and rarity grades of items as 32-bit values.
 */
#pragma once

#include <cstdint>

namespace My_Enums {

enum class ItemType : std::int32_t { hat = 0, jacket = 1, trousers = 2 };

enum class ItemRarity : std::int32_t { common = 0, uncommon = 1, rare = 2, epic = 3, legendary = 4 };

}  // namespace My_Enums
