#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The shop's live offers, as drawn from its tables. What a save keeps of them is in ShopRecords.h,
// where an id may be null; here every id names a row of the tables.
struct ShopOffer {
    std::string id;
    int limit = 0;          // purchases left; negative for no limit
    int appliedTokens = 0;  // videos watched toward it
};

struct ShopGroup {
    std::string id;
    std::int64_t drawTime = 0;  // clock seconds of the last draw
    std::vector<ShopOffer> slots;
};
