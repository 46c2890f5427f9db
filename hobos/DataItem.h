#pragma once

#include <optional>
#include <string>

#include "hobos/My_Enums.h"
#include "hobos/People.h"
#include "platform/core/InsertionOrderedMap.h"

// Points per stat, in the order they were first set: a map read from a save keeps the file's order.
using StatsMap = platform::InsertionOrderedMap<People::Stats, int>;

// One piece of clothing: worn by a hobo, kept in the inventory or the loot, saved as it is. A save
// may leave any of its texts null; a null stays null when it is written back, and reads as "".
struct DataItem {
    My_Enums::ItemType slotType = My_Enums::ItemType::hat;
    std::optional<std::string> slotName;  // null or empty marks an empty slot
    int slotPrice = 0;                    // sale price in cans
    My_Enums::ItemRarity slotRarity = My_Enums::ItemRarity::common;
    StatsMap slotStats;  // bonus per stat, an entry for each of the five
    std::optional<std::string> slotItemSpriteName;
    std::optional<std::string> slotBackColorHex;
    int dataItemIndex = 0;    // which model of its type the body shows
    bool dataInited = false;  // an item was generated into the record; only such records count as worn

    const std::string& Name() const { return TextOf(slotName); }
    const std::string& SpriteName() const { return TextOf(slotItemSpriteName); }
    const std::string& BackColorHex() const { return TextOf(slotBackColorHex); }
    bool IsEmpty() const { return Name().empty(); }

private:
    static const std::string& TextOf(const std::optional<std::string>& text) {
        static const std::string none;
        return text ? *text : none;
    }
};
