#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The saved state of the shop's offers. A file may leave any id null; it stays null when the
// record is written back.
struct ShopSlotData {
    std::optional<std::string> id;
    int limit = 0;
    int appliedTokens = 0;
};

struct ShopGroupSlotData {
    std::optional<std::string> id;
    std::int64_t drawTime = 0;   // clock seconds of the last draw
    std::vector<ShopSlotData> slots;
};

// Parallel lists: the group ids and their groups, in the shop's order.
struct DataShop {
    std::vector<std::optional<std::string>> slotsIds;
    std::vector<ShopGroupSlotData> slots;
};
