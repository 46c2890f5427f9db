#pragma once

#include <cstdint>

namespace My_Enums {

// What a cyclic event of a trip does: nothing, lose a share of the found cans, find cans, find
// an item of a rarity.
enum class EventCyclic : std::int32_t { none = 0, canslost = 1, cansfound = 2, itemfound = 3 };

}  // namespace My_Enums
