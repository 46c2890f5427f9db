/*
 * Builds random clothing from content rows and repairs items read from a save. Creation draws the
 * stat points first; one of the strongest stats then selects the row that gives name and picture,
 * and its number becomes the model index. The check and the lookups build row ids with the same
 * function, so a table that passed ValidateItems has a row for each type and stat. MendItem
 * changes the item in place and returns text only when it refuses it.
 */
#include "hobos/FactoryItems.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

#include "framework/content/ContentDataTable.h"
#include "framework/helpers/Conversion.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/render/SpriteLibrary.h"

namespace {
std::string AssetId(int type, int stat) { return "item_" + std::to_string(type) + "_" + std::to_string(stat); }

// The casts to unsigned char matter: tolower is undefined for a negative char.
bool SameIgnoringCase(const std::string& a, const char* b) {
    const std::string other(b);
    return std::ranges::equal(a, other, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The position in names is used as the enum value, so the order of the list must match the
// enumeration.
template <std::size_t N>
int Parse(const std::string& text, const std::array<const char*, N>& names) {
    for (std::size_t i = 0; i < N; ++i)
        if (SameIgnoringCase(text, names[i])) return static_cast<int>(i);
    return 0;
}
}  // namespace

void FactoryItems::ValidateItems(const ContentDataTable& items) {
    for (int type = 0; type < ITEM_TYPES; ++type)
        for (int stat = 0; stat < static_cast<int>(People::STATS.size()); ++stat) {
            const ContentRow* row = items.GetRow(AssetId(type, stat));
            if (!row) throw std::runtime_error("Content table \"" + items.name + "\" has no row \"" + AssetId(type, stat) + "\".");
            for (const char* column : {"itemName", "itemSpriteSmall"})
                if (row->at(column).ToText().empty())
                    throw std::runtime_error("Content table \"" + items.name + "\", row \"" + AssetId(type, stat) +
                                             "\": \"" + column + "\" is empty.");
        }
}

std::shared_ptr<const platform::Sprite> FactoryItems::LoadImageSmall(const std::string& imageName) {
    return platform::SpriteLibrary::Get().Find(PATH_ITEM_SMALL + imageName);
}

std::optional<platform::Color> FactoryItems::TryParseColorFromHex(const std::string& colorHex) {
    platform::Color color;
    if (!platform::Color::TryParseHtml(colorHex.c_str(), color)) return std::nullopt;
    return color;
}

platform::Random& FactoryItems::Rng() const { return random ? *random : platform::Random::Shared(); }

int FactoryItems::ItemGetPrice(My_Enums::ItemRarity rarity) {
    // Rarity 0 costs 50 * 0 + 50 = 50, rarity 4 costs 50 * 4 + 50 = 250.
    return ITEM_PRICE_RATIO * static_cast<int>(rarity) + ITEM_PRICE_RATIO;
}

platform::Color FactoryItems::ItemGetRarityColor(My_Enums::ItemRarity rarity) const {
    return colorRarity[static_cast<std::size_t>(std::clamp(static_cast<int>(rarity), 0, RARITIES - 1))];
}

StatsMap FactoryItems::CreateItemStats(int stats) {
    StatsMap points;
    // Zero entries go in first, so a stat that draws no point still has an entry and the map keeps
    // the order of STATS.
    for (const People::Stats stat : People::STATS) points[stat] = 0;
    // The draw is used directly as an index, which relies on Range leaving out its upper bound.
    for (int i = 0; i < stats; ++i) ++points[People::STATS[static_cast<std::size_t>(Rng().Range(0, 5))]];
    return points;
}

FactoryItems::ItemAsset FactoryItems::GetScriptableItem(const StatsMap& stats, int type,
                                                        int& itemIndex) {
    // Needs at least one entry that is not negative, or there is no candidate to draw. Points of
    // 2, 0, 2, 1, 0 give a maximum of 2 and two candidates, the first and third stat, each with an
    // even chance.
    int most = 0;
    for (const auto& [stat, value] : stats) most = std::max(most, value);
    std::vector<int> candidates;
    for (const People::Stats stat : People::STATS)
        if (const auto it = stats.find(stat); it != stats.end() && it->second == most)
            candidates.push_back(static_cast<int>(stat));
    itemIndex = candidates[static_cast<std::size_t>(Rng().Range(0, static_cast<int>(candidates.size())))];
    if (!itemsData) throw std::runtime_error("The item factory has no item assets.");
    const ContentRow* row = itemsData->GetRow(AssetId(type, itemIndex));
    if (!row) throw std::runtime_error("There is no item asset \"" + AssetId(type, itemIndex) + "\".");
    return {row->at("itemName").ToText(), row->at("itemSpriteSmall").ToText()};
}

std::shared_ptr<DataItem> FactoryItems::ItemCreate(My_Enums::ItemRarity rarity, My_Enums::ItemType type) {
    const int r = static_cast<int>(rarity);
    const int t = static_cast<int>(type);
    // An enum cast from an arbitrary number can hold any value, so both are checked before they
    // serve as a price factor, a point count or part of a row id.
    if (r < 0 || r >= RARITIES || t < 0 || t >= ITEM_TYPES)
        throw std::invalid_argument("No item of rarity " + std::to_string(r) + " and type " + std::to_string(t) + ".");
    auto item = std::make_shared<DataItem>();
    item->slotType = type;
    item->slotPrice = ItemGetPrice(rarity);
    item->slotRarity = rarity;
    item->slotBackColorHex = Conversion::ConvertColorToHex(ItemGetRarityColor(rarity));
    item->slotStats = CreateItemStats(r + 1);
    // Must follow the stats, which decide the row; the call also writes the model index into the
    // item.
    const ItemAsset asset = GetScriptableItem(item->slotStats, t, item->dataItemIndex);
    item->slotName = asset.itemName;
    item->slotItemSpriteName = asset.itemSpriteSmall;
    // Without this mark the inventory refuses the item when a save is rebuilt, and does not put it
    // back in a cell when a hobo swaps it for another.
    item->dataInited = true;
    return item;
}

std::shared_ptr<DataItem> FactoryItems::ItemCreate(My_Enums::ItemRarity rarity) {
    return ItemCreate(rarity, static_cast<My_Enums::ItemType>(Rng().Range(0, ITEM_TYPES)));
}

std::shared_ptr<DataItem> FactoryItems::ItemCreate(const std::string& rarity, const std::string& type) {
    static constexpr std::array<const char*, 5> rarities{"common", "uncommon", "rare", "epic", "legendary"};
    static constexpr std::array<const char*, 3> types{"hat", "jacket", "trousers"};
    // "Epic" and "JACKET" become 3 and 1: a jacket with four points and a price of 200.
    return ItemCreate(static_cast<My_Enums::ItemRarity>(Parse(rarity, rarities)),
                      static_cast<My_Enums::ItemType>(Parse(type, types)));
}

// The order of the steps counts: price and colour are derived from the rarity, and the picture
// from the model index, so rarity and model are mended before them.
std::string FactoryItems::MendItem(DataItem& item) const {
    const int type = static_cast<int>(item.slotType);
    // The type is refused instead of clamped, since a different type would move the item to
    // another tab and body slot.
    if (type < 0 || type >= ITEM_TYPES) return "an item of type " + std::to_string(type);
    const std::string name = "The saved item \"" + item.Name() + "\"";
    auto mended = [&](const std::string& what) { platform::Log::Error(name + ": " + what); };
    if (const int r = static_cast<int>(item.slotRarity); r < 0 || r >= RARITIES) {
        item.slotRarity = static_cast<My_Enums::ItemRarity>(std::clamp(r, 0, RARITIES - 1));
        mended("rarity " + std::to_string(r) + " is read as " + std::to_string(static_cast<int>(item.slotRarity)) + ".");
    }
    // Rebuilt from STATS, so a missing stat becomes 0 and an entry outside the five is dropped.
    StatsMap points;
    for (const People::Stats stat : People::STATS) {
        const auto it = item.slotStats.find(stat);
        const int value = it != item.slotStats.end() ? it->second : 0;
        // A saved 12 becomes 10 and a saved -3 becomes 0.
        points[stat] = std::clamp(value, 0, 10);
        if (points[stat] != value) mended(std::to_string(value) + " points are read as " + std::to_string(points[stat]) + ".");
    }
    if (points.size() != item.slotStats.size()) mended("its points are fitted to the five stats.");
    item.slotStats = std::move(points);
    // The model index is also the stat number in the row id, so it has to name one of the five
    // stats.
    if (item.dataItemIndex < 0 || item.dataItemIndex >= static_cast<int>(People::STATS.size())) {
        mended("model " + std::to_string(item.dataItemIndex) + " is read as 0.");
        item.dataItemIndex = 0;
    }
    if (item.slotPrice < 0) {
        // Uses the rarity as mended above: rarity 2 gives 150.
        item.slotPrice = ItemGetPrice(item.slotRarity);
        mended("a negative price is read as " + std::to_string(item.slotPrice) + ".");
    }
    // The field holds the colour without its "#", which the HTML form needs for parsing.
    if (!TryParseColorFromHex("#" + item.BackColorHex())) {
        item.slotBackColorHex = Conversion::ConvertColorToHex(ItemGetRarityColor(item.slotRarity));
        mended("its colour does not parse; the rarity's colour is shown.");
    }
    // A picture is only ever a name the game's own sprites hold.
    if (!LoadImageSmall(item.SpriteName()) && itemsData) {
        if (const ContentRow* row = itemsData->GetRow(AssetId(type, item.dataItemIndex))) {
            item.slotItemSpriteName = row->at("itemSpriteSmall").ToText();
            mended("its picture is unknown; its model's picture is shown.");
        }
    }
    // Empty means accepted, also when values were changed on the way.
    return {};
}
