#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "hobos/DataItem.h"
#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/render/Sprite.h"

class ContentDataTable;
namespace platform {
class Random;
}

// Makes every item at random: rarity r gives r + 1 stat points, a price of 50 (r + 1) cans, and
// the name and picture of the item type's asset for one of its strongest stats.
class FactoryItems : public platform::Component {
public:
    static constexpr int ITEM_PRICE_RATIO = 50;
    static constexpr int ITEM_TYPES = 3;
    static constexpr int RARITIES = 5;
    static constexpr const char* PATH_ITEM_SMALL = "Graphics/Panel_Items/Items_Small/";

    // One item asset per type and stat: what a picked item is called and which small picture it shows.
    struct ItemAsset {
        std::string itemName;
        std::string itemSpriteSmall;
    };

    // Editor-set: the colour of each rarity, and the item assets ("item_<type>_<stat>").
    std::array<platform::Color, RARITIES> colorRarity{};
    const ContentDataTable* itemsData = nullptr;
    platform::Random* random = nullptr;  // the shared source when unset

    // Fails naming the missing row or column: creation has no fallback.
    static void ValidateItems(const ContentDataTable& items);

    std::shared_ptr<DataItem> ItemCreate(My_Enums::ItemRarity rarity, My_Enums::ItemType type);
    // The type drawn at random: a scavenging find.
    std::shared_ptr<DataItem> ItemCreate(My_Enums::ItemRarity rarity);
    // Names of the two enumerations, any case; a text that names none gives common or hat.
    std::shared_ptr<DataItem> ItemCreate(const std::string& rarity, const std::string& type);

    // Fits a saved item to what the game can show: rarity, points, model, colour and picture are
    // clamped or replaced, each with a log line. An item of no known type is refused: the text
    // says why; empty when the item stands.
    std::string MendItem(DataItem& item) const;

    // An item's small picture from the sprite registry by name; none for a name it does not hold.
    static std::shared_ptr<const platform::Sprite> LoadImageSmall(const std::string& imageName);
    // "#RRGGBB" and the other HTML colour forms; nullopt when it does not parse.
    static std::optional<platform::Color> TryParseColorFromHex(const std::string& colorHex);

    static int ItemGetPrice(My_Enums::ItemRarity rarity);
    // The rarity's colour; a value outside the rarities takes the nearest one.
    platform::Color ItemGetRarityColor(My_Enums::ItemRarity rarity) const;

    // stats points over the five stats, each drawn uniformly.
    StatsMap CreateItemStats(int stats);
    // The asset of one of the strongest stats, drawn uniformly among them; itemIndex is that stat.
    ItemAsset GetScriptableItem(const StatsMap& stats, int type, int& itemIndex);

private:
    platform::Random& Rng() const;
};
