/*
 * Checks how a loot list takes in, marks, gives up and reloads items, and which signals it raises
 * while doing so. Both tests set a Raised beside the list to count those signals. The find signal
 * belongs to the class and the change signal to one list, so the moment a Raised is built decides
 * what it counts.
 */
#include <gtest/gtest.h>

#include <memory>

#include "hobos/LootList.h"

namespace {

std::shared_ptr<DataItem> Find(const char* name) {
    auto item = std::make_shared<DataItem>();
    item->slotName = name;
    item->dataInited = true;
    return item;
}

// Counts what the list raises.
struct Raised {
    // The handlers capture this, so a Raised must not be copied or moved. The counters are
    // declared before the subscriptions and are therefore zero before a signal can reach them.
    explicit Raised(LootList& list)
        : found(LootList::ItemAdded.Subscribe([this] { ++finds; })), changed(list.Changed.Subscribe([this] { ++changes; })) {}
    int finds = 0, changes = 0;
    platform::Subscription found, changed;
};

TEST(LootListTest, FindsComeInOldestFirstMarkedAndLeaveOnlyOnce) {
    LootList loot;
    Raised raised(loot);
    const auto boots = Find("boots"), cap = Find("cap");
    loot.Add(boots);
    loot.Add(ItemList{nullptr, cap});
    ASSERT_EQ(loot.Items(), (ItemList{boots, cap})) << "a null entry is no find";
    EXPECT_EQ(raised.finds, 2);
    EXPECT_TRUE(loot.Marked());
    loot.Unmark();
    EXPECT_FALSE(loot.Marked());
    EXPECT_TRUE(loot.Remove(boots));
    EXPECT_FALSE(loot.Remove(boots)) << "taken once";
    EXPECT_FALSE(loot.Remove(nullptr));
    EXPECT_EQ(loot.Items(), ItemList{cap});
    EXPECT_EQ(raised.changes, 4) << "two finds, the mark, one removal";
}

TEST(LootListTest, ALoadedListIsNoFindAndKeepsItsMarkOnlyWhileLootWaits) {
    struct Case {
        const char* what;
        ItemList loaded;
        bool mark;
        std::size_t items;
        bool marked;
    };
    const auto cap = Find("cap");
    const std::vector<Case> cases{
        {"marked loot", {cap, nullptr}, true, 1, true},
        {"unmarked loot", {cap}, false, 1, false},
        {"a mark over nothing", {nullptr}, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LootList loot;
        loot.Add(Find("old"));
        // Built after the first Add, so that the find of the old item is not counted against the
        // load.
        Raised raised(loot);
        loot.Restore(c.loaded, c.mark);
        EXPECT_EQ(loot.Items().size(), c.items) << "what was in the list before is replaced";
        EXPECT_EQ(loot.Marked(), c.marked);
        EXPECT_EQ(raised.finds, 0) << "quests count finds, not loads";
        EXPECT_EQ(raised.changes, 1);
    }
}

}  // namespace
