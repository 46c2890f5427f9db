#pragma once

#include <array>
#include <memory>
#include <optional>

#include "hobos/DataItems.h"
#include "hobos/LootList.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Hook.h"

class ContentDataTable;
class FactoryItems;
class ThisHuman;

// The player's items: three tabs (hats, jackets, trousers) of twelve cells, each an item, an empty
// cell or a locked one, and the loot list of finds waiting to come in. Items are sold, put on a
// hobo and taken off him; locked cells are unlocked for cans or for a number of token-or-video
// payments. Panels draw it and forward the player's taps; the save keeps it whole.
class Inventory : public platform::Component {
public:
    static constexpr int TABS_COUNT = 3;
    static constexpr int ITEMS_COUNT = 12;

    enum class Kind { empty, item, locked };
    // A cell's id names what it holds now: a cell that gets something else gets a new id, so that a
    // view keeps its drawing of a cell that only moves.
    struct Cell {
        int id = 0;
        Kind kind = Kind::empty;
        std::shared_ptr<DataItem> item;  // with Kind::item
        DataLocked lock;                 // with Kind::locked
    };
    using Tab = std::array<Cell, ITEMS_COUNT>;

    static inline platform::Hook<> ItemAdded;     // a new item in a cell
    static inline platform::Hook<> ItemEquipped;  // a hobo put an item on
    platform::Hook<> Changed;                     // any cell

    // Scene-set.
    const ContentDataTable* lockedItemsData = nullptr;
    platform::Ref<FactoryItems> factoryItems;  // mends saved items

    LootList loot;

    // Fails naming the row or cell: eleven rows "lock_0".."lock_10", a known price type, a price of 1 or more.
    static void ValidateLockedItems(const ContentDataTable& table);
    // The new-game layout: per tab one empty cell and eleven locked cells in table order.
    void Init();

    // Throws on a tab that is none.
    const Tab& Cells(int tab) const;
    // The cell of that id wherever it stands now; null when it holds something else by now.
    const Cell* Find(int id) const;
    bool HasFreeCell(int tab) const;
    int GetHighestItemRarity(int tab) const;
    // Items in their order, then empty cells, then locks: cans before tokens, then by price.
    void SortAllCellsInItemsTab(int tab);

    // Into the first empty cell of the item's tab; false when it has none. newItem raises ItemAdded.
    bool TryAddItem(std::shared_ptr<DataItem> item, bool newItem);
    // Moves the oldest loot into its tab; with the tab full it stays first.
    bool CollectLoot();
    // The price of the item, which leaves its cell; nothing for an item the inventory does not hold.
    std::optional<int> ItemSell(const std::shared_ptr<DataItem>& item);
    // Puts a held item on the hobo; what he wore in that place takes its cell.
    bool ItemWear(ThisHuman& hobo, const std::shared_ptr<DataItem>& item);
    // Takes the item off the hobo into its tab, only while he wears it and the tab has room.
    bool ItemWearUndo(ThisHuman& hobo, const std::shared_ptr<DataItem>& item);
    // The locked cell of that id becomes an empty one.
    bool UnlockSlot(int id);
    // One token-or-video payment for the locked cell of that id; the last one unlocks it.
    bool BuyItemSlotApply(int id);

    // The layout as saved, cells in grid order.
    DataItems ItemsData() const;
    // A saved layout that does not fit (a tab not of twelve cells, a price type or price that is no
    // price, an item that is none) gives the new-game layout instead, with a log line; never half.
    void RebuildItems(const DataItems& itemsData);

private:
    struct Place {
        int tab;
        int index;
    };
    std::optional<Place> Locate(int id) const;
    std::optional<Place> Holding(const std::shared_ptr<DataItem>& item) const;
    Cell& At(Place place) { return tabs[static_cast<std::size_t>(place.tab)][static_cast<std::size_t>(place.index)]; }
    std::optional<Place> PutInFreeCell(std::shared_ptr<DataItem> item);
    void Put(Place place, Kind kind, std::shared_ptr<DataItem> item = nullptr, DataLocked lock = {});
    void Sort(int tab);
    void NewGameLayout();

    std::array<Tab, TABS_COUNT> tabs{};
    int nextId = 1;
};
