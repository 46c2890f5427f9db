/*
 * Keeps found items in arrival order and raises Changed after each change to the items or the
 * mark, so a listener that reads the list from the hook sees the new state.
 */
#include "hobos/LootList.h"

#include <algorithm>
#include <utility>

void LootList::Add(std::shared_ptr<DataItem> item) {
    if (!item) return;
    items.push_back(std::move(item));
    marked = true;
    ItemAdded.Invoke();
    Changed.Invoke();
}

void LootList::Add(const ItemList& loot) {
    for (const auto& item : loot) Add(item);
}

bool LootList::Remove(const std::shared_ptr<DataItem>& item) {
    const auto it = std::ranges::find(items, item);
    if (!item || it == items.end()) return false;
    items.erase(it);
    Changed.Invoke();
    return true;
}

void LootList::Unmark() {
    if (!marked) return;
    marked = false;
    Changed.Invoke();
}

void LootList::Restore(ItemList loaded, bool mark) {
    // Nulls go first, so a list of nothing but nulls ends unmarked.
    std::erase(loaded, nullptr);
    items = std::move(loaded);
    marked = mark && !items.empty();
    Changed.Invoke();
}
