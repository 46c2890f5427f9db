#pragma once

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "platform/math/Random.h"

namespace ExtensionMethods {

// An endless draw of keys, each key as often as its share of the total weight. A key whose
// weight is not above 0 is never drawn; with no such key there is nothing to draw.
template <class Key>
class WeightedRandomKeys {
public:
    WeightedRandomKeys(std::vector<std::pair<Key, int>> weights, platform::Random& random)
        : weights(std::move(weights)), random(random) {
        long long sum = 0;
        for (const auto& entry : this->weights)
            if (entry.second > 0) sum += entry.second;
        total = static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
    }

    bool empty() const { return total == 0; }

    // The next key; only when not empty.
    Key Next() {
        int r = random.Range(0, total);
        for (const auto& [key, weight] : weights) {
            if (weight <= 0) continue;
            r -= weight;
            if (r < 0) return key;
        }
        return weights.back().first;  // not reached: r starts below the total
    }

private:
    std::vector<std::pair<Key, int>> weights;  // in the order the caller lists them
    platform::Random& random;
    int total = 0;
};

template <class Key>
WeightedRandomKeys<Key> GetWeightedRandomKey(std::vector<std::pair<Key, int>> weights,
                                             platform::Random& random = platform::Random::Shared()) {
    return WeightedRandomKeys<Key>(std::move(weights), random);
}

}  // namespace ExtensionMethods
