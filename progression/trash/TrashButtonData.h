#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Hobo::Rewards {
class Reward;
}

// A trash can's row of the trash-cans table, with the finds drawn when it is opened.
struct TrashButtonData {
    std::string Id;
    std::string Type;  // names the board's can picture
    int TrashAmount = 0;
    float UnlockTime = 0;   // seconds
    float CollectTime = 0;  // seconds of searching
    int BagLimit = 0;
    std::vector<std::shared_ptr<Hobo::Rewards::Reward>> Rewards;
};
