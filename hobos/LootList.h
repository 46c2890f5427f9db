#pragma once

#include <memory>

#include "hobos/DataItems.h"
#include "platform/events/Hook.h"

// Found items waiting, oldest first, to be moved one by one into the inventory or sold, and the
// mark that says loot came in since the player last looked at the list.
class LootList {
public:
    static inline platform::Hook<> ItemAdded;  // every item found into the list
    platform::Hook<> Changed;                  // the items or the mark

    const ItemList& Items() const { return items; }
    bool Marked() const { return marked; }

    // A null entry is no item and is left out.
    void Add(std::shared_ptr<DataItem> item);
    void Add(const ItemList& loot);
    // Only while it is still in the list: one taken meanwhile is not taken twice.
    bool Remove(const std::shared_ptr<DataItem>& item);
    void Unmark();
    // The list as loaded, no find: the mark stands only while loot waits.
    void Restore(ItemList loaded, bool mark);

private:
    ItemList items;
    bool marked = false;
};
