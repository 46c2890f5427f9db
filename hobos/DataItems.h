#pragma once

#include <memory>
#include <vector>

#include "hobos/DataItem.h"
#include "hobos/Money.h"

using ItemList = std::vector<std::shared_ptr<DataItem>>;  // an entry may be null

// The saved state of one locked inventory cell.
struct DataLocked {
    int adsVatched = 0;
    int priceValue = 0;
    Money::Prices priceType = Money::Prices::cans;
};

// The inventory's cells as saved: per tab its items, its number of empty cells and its locked cells, in grid order.
struct DataItems {
    std::vector<ItemList> tabsWithSelectedSlots;
    std::vector<std::vector<DataLocked>> tabsWithLockedSlots;
    std::vector<int> tabsWithEmptySlots;
};
