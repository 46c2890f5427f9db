// A map that must hand its keys back in the order they came, whatever they are.

#include "platform/core/InsertionOrderedMap.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Map = platform::InsertionOrderedMap<int, std::string>;
using Entries = std::vector<std::pair<int, std::string>>;

Entries EntriesOf(const Map& map) { return {map.begin(), map.end()}; }

TEST(InsertionOrderedMapTest, KeepsTheFirstPlaceOfEachKeyAndItsLastValue) {
    Map map{{3, "c"}, {-1, "none"}, {1, "a"}, {3, "C"}};
    map[0] = "zero";
    map[-1] += "!";
    EXPECT_EQ(EntriesOf(map), (Entries{{3, "C"}, {-1, "none!"}, {1, "a"}, {0, "zero"}}));
    EXPECT_EQ(map.size(), 4u);
}

TEST(InsertionOrderedMapTest, FindsAndRefusesKeys) {
    const Map map{{2, "b"}, {1, "a"}};
    EXPECT_EQ(map.find(1)->second, "a");
    EXPECT_EQ(map.find(5), map.end());
    EXPECT_EQ(map.at(2), "b");
    EXPECT_THROW(map.at(5), std::out_of_range);
}

TEST(InsertionOrderedMapTest, ErasesWithoutReorderingTheRest) {
    Map map{{4, "d"}, {1, "a"}, {3, "c"}, {2, "b"}};
    map.EraseIf([](const auto& entry) { return entry.first % 2 == 1; });
    EXPECT_EQ(EntriesOf(map), (Entries{{4, "d"}, {2, "b"}}));
}

// Order is part of what the map holds: the same entries in another order are another map.
TEST(InsertionOrderedMapTest, ComparesEntriesInOrder) {
    EXPECT_EQ((Map{{1, "a"}, {2, "b"}}), (Map{{1, "a"}, {2, "b"}}));
    EXPECT_NE((Map{{1, "a"}, {2, "b"}}), (Map{{2, "b"}, {1, "a"}}));
    EXPECT_NE((Map{{1, "a"}}), (Map{{1, "b"}}));
}

TEST(InsertionOrderedMapTest, ConvertsToAndFromASortedMap) {
    const std::map<int, std::string> sorted{{2, "b"}, {1, "a"}};
    const Map map(sorted.begin(), sorted.end());
    EXPECT_EQ(EntriesOf(map), (Entries{{1, "a"}, {2, "b"}}));
    EXPECT_EQ((std::map<int, std::string>(map.begin(), map.end())), sorted);
}

}  // namespace
