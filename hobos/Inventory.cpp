/*
 * Keeps the item, empty and locked cells of each tab and carries out every move between them. An
 * item's type number is also its tab and the hobo's wear slot, so one index serves all three. Put
 * replaces a whole cell under a new id, while Sort moves cells with their ids and keeps items
 * first, then empty, then locked cells. Public operations find the cell, change it, sort where the
 * order may have broken, and raise Changed last, before any more specific event.
 */
#include "hobos/Inventory.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/content/ContentDataTable.h"
#include "hobos/FactoryItems.h"
#include "hobos/ThisHuman.h"
#include "platform/core/Log.h"

namespace {
// The first cell of a tab starts empty, so a tab needs one row fewer than it has cells; the tabs
// share these rows.
constexpr int LOCKED_ROWS = Inventory::ITEMS_COUNT - 1;

std::optional<Money::Prices> PriceTypeOf(const std::string& name) {
    if (name == "cans") return Money::Prices::cans;
    if (name == "tokens") return Money::Prices::tokens;
    return std::nullopt;
}

std::string LockRow(int k) { return "lock_" + std::to_string(k); }

// Why a saved layout cannot be rebuilt, or empty when it can; items are mended on the way.
std::string LayoutProblem(DataItems& data, const FactoryItems* factory) {
    constexpr int tabs = Inventory::TABS_COUNT;
    // Checked first because the loop below indexes all three lists by tab.
    if (data.tabsWithSelectedSlots.size() != tabs || data.tabsWithLockedSlots.size() != tabs ||
        data.tabsWithEmptySlots.size() != tabs)
        return "it does not have three tabs";
    for (int t = 0; t < tabs; ++t) {
        const std::string tab = "tab " + std::to_string(t);
        const auto& items = data.tabsWithSelectedSlots[t];
        const auto& locked = data.tabsWithLockedSlots[t];
        const int empty = data.tabsWithEmptySlots[t];
        // The three groups must fill the tab exactly: RebuildItems writes them one after another
        // into a fixed number of cells, without a bounds check of its own.
        if (empty < 0 || items.size() > Inventory::ITEMS_COUNT || locked.size() > Inventory::ITEMS_COUNT ||
            static_cast<long>(items.size()) + static_cast<long>(locked.size()) + empty != Inventory::ITEMS_COUNT)
            return tab + " does not make " + std::to_string(Inventory::ITEMS_COUNT) + " cells";
        for (const auto& item : items) {
            // The type must equal the tab, since adding and wearing use one as the other.
            if (!item || !item->dataInited || static_cast<int>(item->slotType) != t) return tab + " holds an item of another tab or none";
            if (factory) {
                // Mending edits the shared item itself, so the changes stay even if a later cell
                // makes the layout unusable.
                if (const std::string problem = factory->MendItem(*item); !problem.empty()) return tab + ": " + problem;
            }
        }
        for (const DataLocked& lock : locked) {
            const int type = static_cast<int>(lock.priceType);
            if (type != static_cast<int>(Money::Prices::cans) && type != static_cast<int>(Money::Prices::tokens))
                return tab + " has a locked cell of price type " + std::to_string(type);
            // A price below 1 would also leave RebuildItems no valid range when it limits the
            // progress to one less than the price.
            if (lock.priceValue < 1) return tab + " has a locked cell of price " + std::to_string(lock.priceValue);
        }
    }
    return {};
}
}  // namespace

// ---- Set-up -------------------------------------------------------------------------------------

void Inventory::ValidateLockedItems(const ContentDataTable& table) {
    for (int k = 0; k < LOCKED_ROWS; ++k) {
        const ContentRow* row = table.GetRow(LockRow(k));
        const std::string where = "Content table \"" + table.name + "\", row \"" + LockRow(k) + "\"";
        if (!row) throw std::runtime_error(where + " is missing.");
        if (!PriceTypeOf(row->at("priceType").ToText()))
            throw std::runtime_error(where + ": \"priceType\" must be \"cans\" or \"tokens\", not \"" +
                                     row->at("priceType").ToText() + "\".");
        if (row->at("priceValue").ToInt() < 1) throw std::runtime_error(where + ": \"priceValue\" must be at least 1.");
    }
}

void Inventory::Init() {
    NewGameLayout();
    Changed.Invoke();
}

void Inventory::NewGameLayout() {
    if (!lockedItemsData) throw std::runtime_error("The inventory has no locked-cells table.");
    // Runs before the first Put, so a bad table throws with the cells untouched, and the row and
    // price type can be dereferenced below without a check.
    ValidateLockedItems(*lockedItemsData);
    for (int t = 0; t < TABS_COUNT; ++t) {
        Put({t, 0}, Kind::empty);
        for (int i = 1; i < ITEMS_COUNT; ++i) {
            // Cell 1 takes row lock_0, cell 2 takes lock_1, and so on.
            const ContentRow& row = *lockedItemsData->GetRow(LockRow(i - 1));
            Put({t, i}, Kind::locked, nullptr,
                {0, row.at("priceValue").ToInt(), *PriceTypeOf(row.at("priceType").ToText())});
        }
    }
}

void Inventory::Put(Place place, Kind kind, std::shared_ptr<DataItem> item, DataLocked lock) {
    // A new id each time: an id kept from before the change no longer finds the cell, so it cannot
    // act on the new content.
    At(place) = {nextId++, kind, std::move(item), lock};
}

// ---- Reading ------------------------------------------------------------------------------------

const Inventory::Tab& Inventory::Cells(int tab) const {
    if (tab < 0 || tab >= TABS_COUNT) throw std::out_of_range("The inventory has no tab " + std::to_string(tab) + ".");
    return tabs[static_cast<std::size_t>(tab)];
}

// An id survives sorting but a Place does not: use the result before the next Sort.
std::optional<Inventory::Place> Inventory::Locate(int id) const {
    for (int t = 0; t < TABS_COUNT; ++t)
        for (int i = 0; i < ITEMS_COUNT; ++i)
            if (tabs[static_cast<std::size_t>(t)][static_cast<std::size_t>(i)].id == id) return Place{t, i};
    return std::nullopt;
}

std::optional<Inventory::Place> Inventory::Holding(const std::shared_ptr<DataItem>& item) const {
    if (!item) return std::nullopt;
    for (int t = 0; t < TABS_COUNT; ++t)
        for (int i = 0; i < ITEMS_COUNT; ++i) {
            const Cell& cell = tabs[static_cast<std::size_t>(t)][static_cast<std::size_t>(i)];
            // Compares the object and not its values, so two items with equal stats are told
            // apart.
            if (cell.kind == Kind::item && cell.item == item) return Place{t, i};
        }
    return std::nullopt;
}

const Inventory::Cell* Inventory::Find(int id) const {
    const auto place = Locate(id);
    return place ? &Cells(place->tab)[static_cast<std::size_t>(place->index)] : nullptr;
}

bool Inventory::HasFreeCell(int tab) const {
    if (tab < 0 || tab >= TABS_COUNT) return false;
    return std::ranges::any_of(Cells(tab), [](const Cell& cell) { return cell.kind == Kind::empty; });
}

int Inventory::GetHighestItemRarity(int tab) const {
    if (tab < 0 || tab >= TABS_COUNT) return 0;
    // A tab without items gives 0 too, the same as one holding only common items.
    int highest = 0;
    for (const Cell& cell : Cells(tab))
        if (cell.kind == Kind::item && cell.item) highest = std::max(highest, static_cast<int>(cell.item->slotRarity));
    return highest;
}

// ---- Sorting ------------------------------------------------------------------------------------

void Inventory::Sort(int tab) {
    // The sort is stable: items keep their order among themselves. Item A, empty, item B, locked
    // becomes A, B, empty, locked; locked cells go by price type, then from the lowest price.
    Tab& cells = tabs[static_cast<std::size_t>(tab)];
    const auto rank = [](const Cell& cell) { return cell.kind == Kind::item ? 0 : cell.kind == Kind::empty ? 1 : 2; };
    std::ranges::stable_sort(cells, [&](const Cell& a, const Cell& b) {
        if (rank(a) != rank(b)) return rank(a) < rank(b);
        // Two items or two empty cells count as equal, which leaves them in their present order.
        if (a.kind != Kind::locked) return false;
        if (a.lock.priceType != b.lock.priceType) return a.lock.priceType < b.lock.priceType;
        return a.lock.priceValue < b.lock.priceValue;
    });
}

void Inventory::SortAllCellsInItemsTab(int tab) {
    if (tab < 0 || tab >= TABS_COUNT) return;
    Sort(tab);
    Changed.Invoke();
}

// ---- Adding, selling, wearing -------------------------------------------------------------------

std::optional<Inventory::Place> Inventory::PutInFreeCell(std::shared_ptr<DataItem> item) {
    // Neither sorts nor raises Changed; that is left to the callers.
    if (!item) return std::nullopt;
    const int tab = static_cast<int>(item->slotType);
    if (tab < 0 || tab >= TABS_COUNT) return std::nullopt;
    const Tab& cells = Cells(tab);
    // In a sorted tab the first empty cell comes right after the items, so filling it keeps the
    // order and TryAddItem needs no Sort.
    const auto free = std::ranges::find_if(cells, [](const Cell& cell) { return cell.kind == Kind::empty; });
    if (free == cells.end()) return std::nullopt;
    const Place place{tab, static_cast<int>(free - cells.begin())};
    Put(place, Kind::item, std::move(item));
    return place;
}

bool Inventory::TryAddItem(std::shared_ptr<DataItem> item, bool newItem) {
    if (!PutInFreeCell(std::move(item))) return false;
    Changed.Invoke();
    if (newItem) ItemAdded.Invoke();
    return true;
}

bool Inventory::CollectLoot() {
    if (loot.Items().empty()) return false;
    const std::shared_ptr<DataItem> first = loot.Items().front();
    // Added before it is removed, so a full tab leaves the item in the loot. Only the first item
    // is tried, and ItemAdded is not raised for it.
    if (!TryAddItem(first, false)) return false;
    loot.Remove(first);
    return true;
}

std::optional<int> Inventory::ItemSell(const std::shared_ptr<DataItem>& item) {
    const auto place = Holding(item);
    if (!place) return std::nullopt;
    const int price = item->slotPrice;
    Put(*place, Kind::empty);
    // The sold item may leave a gap between others; sorting closes it.
    Sort(place->tab);
    Changed.Invoke();
    // The price is only reported: crediting it is up to the caller.
    return price;
}

bool Inventory::ItemWear(ThisHuman& hobo, const std::shared_ptr<DataItem>& item) {
    const auto place = Holding(item);
    if (!place) return false;
    // A copy taken before the hobo puts on the new item, because it is needed afterwards to fill
    // the cell.
    const std::shared_ptr<DataItem> previous = hobo.itemsWear()[static_cast<std::size_t>(place->tab)];
    hobo.ItemWear(static_cast<My_Enums::ItemType>(place->tab), item);
    // A swap: the worn item takes the new one's cell.
    if (previous && previous->dataInited) Put(*place, Kind::item, previous);
    else Put(*place, Kind::empty);
    // Needed when nothing was worn before: the emptied cell may lie among the items.
    Sort(place->tab);
    Changed.Invoke();
    ItemEquipped.Invoke();
    return true;
}

bool Inventory::ItemWearUndo(ThisHuman& hobo, const std::shared_ptr<DataItem>& item) {
    // A null must stop here, as the search below could match it with a wear slot that holds
    // nothing.
    if (!item) return false;
    const auto& worn = hobo.itemsWear();
    const auto slot = std::ranges::find(worn, item);
    if (slot == worn.end()) return false;
    // The cell is filled before the hobo takes the item off; with no free cell he goes on wearing
    // it and nothing is lost.
    const auto place = PutInFreeCell(item);
    if (!place) return false;
    Sort(place->tab);
    hobo.ItemWearUndo(static_cast<My_Enums::ItemType>(slot - worn.begin()));
    Changed.Invoke();
    return true;
}

// ---- Locked cells -------------------------------------------------------------------------------

bool Inventory::UnlockSlot(int id) {
    // Opens the cell whatever its price or progress; BuyItemSlotApply is the way that counts
    // towards the price.
    const auto place = Locate(id);
    if (!place || At(*place).kind != Kind::locked) return false;
    Put(*place, Kind::empty);
    Sort(place->tab);
    Changed.Invoke();
    return true;
}

bool Inventory::BuyItemSlotApply(int id) {
    const auto place = Locate(id);
    if (!place || At(*place).kind != Kind::locked) return false;
    DataLocked& lock = At(*place).lock;
    // Each call counts one step. With a price of 3, the first two calls leave 1 and 2 and keep the
    // cell locked; the third reaches 3 and opens it.
    lock.adsVatched = std::min(lock.adsVatched + 1, lock.priceValue);
    // UnlockSlot replaces the cell that lock refers to and raises Changed itself, so nothing may
    // follow it here.
    if (lock.adsVatched >= lock.priceValue) return UnlockSlot(id);
    Changed.Invoke();
    return true;
}

// ---- Save ---------------------------------------------------------------------------------------

DataItems Inventory::ItemsData() const {
    DataItems data;
    data.tabsWithSelectedSlots.resize(TABS_COUNT);
    data.tabsWithLockedSlots.resize(TABS_COUNT);
    data.tabsWithEmptySlots.assign(TABS_COUNT, 0);
    // Empty cells are saved only as a number, which is enough because they stand together between
    // the items and the locked cells.
    for (int t = 0; t < TABS_COUNT; ++t)
        for (const Cell& cell : Cells(t)) {
            // The saved data shares the item with the cell, so a later change to the item shows in
            // both.
            if (cell.kind == Kind::item) data.tabsWithSelectedSlots[t].push_back(cell.item);
            else if (cell.kind == Kind::empty) ++data.tabsWithEmptySlots[t];
            else data.tabsWithLockedSlots[t].push_back(cell.lock);
        }
    return data;
}

void Inventory::RebuildItems(const DataItems& itemsData) {
    // Copies the lists but not the items, which stay shared with the caller's data.
    DataItems data = itemsData;
    if (const std::string problem = LayoutProblem(data, factoryItems.Get()); !problem.empty()) {
        platform::Log::Error("The saved inventory is not used (" + problem + "); it starts as in a new game.");
        // Not Init, which would raise Changed a second time.
        NewGameLayout();
    } else {
        for (int t = 0; t < TABS_COUNT; ++t) {
            int next = 0;
            // next runs on through the three groups, so each cell of the tab is written once and
            // gets a new id.
            for (const auto& item : data.tabsWithSelectedSlots[t]) Put({t, next++}, Kind::item, item);
            for (int i = 0; i < data.tabsWithEmptySlots[t]; ++i) Put({t, next++}, Kind::empty);
            for (DataLocked lock : data.tabsWithLockedSlots[t]) {
                // Full progress would mean an open cell, so a locked one is held at least one step
                // short: price 5 with a saved 9 becomes 4.
                lock.adsVatched = std::clamp(lock.adsVatched, 0, lock.priceValue - 1);
                Put({t, next++}, Kind::locked, nullptr, lock);
            }
        }
    }
    // The locked cells may not come in price order, neither from a save nor from the table.
    for (int t = 0; t < TABS_COUNT; ++t) Sort(t);
    Changed.Invoke();
}
