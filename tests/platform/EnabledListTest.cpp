// The engine's lists of enabled components: enable order kept, removals applied by the next read.

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/EnabledList.h"

namespace {

struct Item {
    int id;
};

std::vector<int> Ids(const platform::EnabledList<Item>& list) {
    std::vector<int> ids;
    for (const Item* item : list.Items()) ids.push_back(item->id);
    return ids;
}

TEST(EnabledListTest, KeepsTheEnableOrderAndForgetsWhatWasRemoved) {
    std::vector<Item> items{{0}, {1}, {2}, {3}, {4}};
    platform::EnabledList<Item> list;
    for (Item& item : items) list.Add(item);
    list.Remove(items[1]);
    list.Remove(items[3]);
    EXPECT_EQ(Ids(list), (std::vector<int>{0, 2, 4}));
    // Disabled and enabled again before any read: it moves to the end, once.
    list.Remove(items[0]);
    list.Add(items[0]);
    list.Add(items[1]);
    EXPECT_EQ(Ids(list), (std::vector<int>{2, 4, 0, 1}));
    // A teardown removes everything one by one.
    for (Item& item : items) list.Remove(item);
    EXPECT_TRUE(list.Items().empty());
}

}  // namespace
