/*
 * Checks how FactoryItems draws items, reads rarity and type from text and mends saved items. The
 * fixture wires one factory to the item table, a random source with a fixed seed and a colour for
 * each rarity, so the draws repeat from run to run. Expected numbers are derived from the rarity
 * r, counted from 0: r + 1 stat points and a price of 50 * (r + 1).
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>

#include "framework/content/ContentLibrary.h"
#include "framework/helpers/Conversion.h"
#include "hobos/FactoryItems.h"
#include "platform/math/Random.h"
#include "tests/support/HeadlessWorld.h"

namespace {

class FactoryItemsTest : public testsupport::WorldTest {
protected:
    FactoryItemsTest() {
        factory = &headless.Create("Factory").AddComponent<FactoryItems>();
        factory->itemsData = &content.Table("items");
        factory->random = &random;
        // Red grows by 0.1 with each rarity, so that a colour taken from the wrong rarity shows.
        for (int r = 0; r < FactoryItems::RARITIES; ++r) factory->colorRarity[static_cast<std::size_t>(r)] = {0.1f * static_cast<float>(r), 0.5f, 1, 1};
    }
    static int Points(const DataItem& item) {
        return std::accumulate(item.slotStats.begin(), item.slotStats.end(), 0,
                               [](int sum, const auto& entry) { return sum + entry.second; });
    }

    ContentLibrary content{std::filesystem::path(SHELTER_CONTENT_DIR) / "tables"};
    platform::Random random{17};
    FactoryItems* factory = nullptr;
};

// Every rarity and type, many draws with one seed: points, price, colour, and a name and picture
// that belong to one of the strongest stats.
TEST_F(FactoryItemsTest, EachRarityGivesItsPointsPriceColourAndTheAssetOfAStrongestStat) {
    const ContentDataTable& assets = content.Table("items");
    for (int r = 0; r < FactoryItems::RARITIES; ++r)
        for (int t = 0; t < FactoryItems::ITEM_TYPES; ++t)
            for (int draw = 0; draw < 40; ++draw) {
                SCOPED_TRACE("rarity " + std::to_string(r) + " type " + std::to_string(t));
                const auto item = factory->ItemCreate(static_cast<My_Enums::ItemRarity>(r), static_cast<My_Enums::ItemType>(t));
                ASSERT_TRUE(item->dataInited);
                EXPECT_EQ(static_cast<int>(item->slotType), t);
                // For example r = 2 gives three points and a price of 150.
                EXPECT_EQ(item->slotPrice, 50 * (r + 1));
                EXPECT_EQ(Points(*item), r + 1);
                ASSERT_EQ(item->slotStats.size(), 5u) << "every stat has an entry";
                EXPECT_EQ(item->slotBackColorHex, Conversion::ConvertColorToHex(factory->colorRarity[static_cast<std::size_t>(r)]));
                int most = 0;
                for (const auto& [stat, points] : item->slotStats) most = std::max(most, points);
                // dataItemIndex is the number of a stat as well as the last part of the table
                // row's name: type 1 with index 0 reads item_1_0. at() throws for a stat without
                // an entry.
                EXPECT_EQ(item->slotStats.at(static_cast<People::Stats>(item->dataItemIndex)), most);
                const ContentRow& row = *assets.GetRow("item_" + std::to_string(t) + "_" + std::to_string(item->dataItemIndex));
                EXPECT_EQ(item->slotName, row.at("itemName").ToText());
                EXPECT_EQ(item->slotItemSpriteName, row.at("itemSpriteSmall").ToText());
            }
}

TEST_F(FactoryItemsTest, TiedStrongestStatsShareTheDrawAndAWeakerOneNeverWins) {
    const StatsMap stats{{People::Stats::scrap, 2}, {People::Stats::alcohol, 0}, {People::Stats::tabaco, 0},
                         {People::Stats::street, 2}, {People::Stats::storage, 1}};
    // scrap and street tie at 2 points, and their numbers are 0 and 3. The set must hold both
    // after 200 draws and nothing else, so storage with 1 point must not turn up.
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        int index = -1;
        factory->GetScriptableItem(stats, 1, index);
        seen.insert(index);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 3}));
}

TEST_F(FactoryItemsTest, RarityAndTypeAreReadFromTextsInAnyCase) {
    // Unknown and empty texts fall back to common and hat: "golden" costs 50 like a common item,
    // and "boots" gives a hat while its rarity is still read.
    const struct {
        const char* rarity;
        const char* type;
        My_Enums::ItemRarity wantRarity;
        My_Enums::ItemType wantType;
        int price;
    } cases[] = {{"LEGENDARY", "Trousers", My_Enums::ItemRarity::legendary, My_Enums::ItemType::trousers, 250},
                 {"golden", "hat", My_Enums::ItemRarity::common, My_Enums::ItemType::hat, 50},
                 {"Rare", "boots", My_Enums::ItemRarity::rare, My_Enums::ItemType::hat, 150},
                 {"", "", My_Enums::ItemRarity::common, My_Enums::ItemType::hat, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rarity) + "/" + c.type);
        const auto item = factory->ItemCreate(c.rarity, c.type);
        EXPECT_EQ(item->slotRarity, c.wantRarity);
        EXPECT_EQ(item->slotType, c.wantType);
        EXPECT_EQ(item->slotPrice, c.price);
    }
}

TEST_F(FactoryItemsTest, TheTypeOfAScavengingFindIsDrawnOverAllThree) {
    std::set<My_Enums::ItemType> types;
    // Only the rarity is given here, so the factory draws the type itself.
    for (int draw = 0; draw < 100; ++draw) types.insert(factory->ItemCreate(My_Enums::ItemRarity::epic)->slotType);
    EXPECT_EQ(types.size(), 3u);
}

TEST_F(FactoryItemsTest, ASeedGivesTheSameItemsAgain) {
    auto draw = [&] {
        // Each call starts from the same seed, so the two lists agree whichever argument is
        // evaluated first.
        random.Seed(5);
        std::vector<std::string> names;
        for (int r = 0; r < FactoryItems::RARITIES; ++r) names.push_back(factory->ItemCreate(static_cast<My_Enums::ItemRarity>(r))->Name());
        return names;
    };
    EXPECT_EQ(draw(), draw());
}

TEST_F(FactoryItemsTest, SavedItemsAreFittedAndAnItemOfNoTypeIsRefused) {
    auto item = factory->ItemCreate(My_Enums::ItemRarity::rare, My_Enums::ItemType::jacket);
    item->slotRarity = static_cast<My_Enums::ItemRarity>(9);
    item->slotStats = {{People::Stats::scrap, -3}, {People::Stats::none, 4}, {People::Stats::street, 99}};
    item->dataItemIndex = 12;
    item->slotPrice = -5;
    item->slotBackColorHex = "not a colour";
    item->slotItemSpriteName = "../../etc/passwd";
    // Each damaged field is mended on its own: rarity 9 becomes legendary, -3 points rise to 0, 99
    // drop to 10, the none entry goes and the missing stats are filled in. The price follows the
    // mended rarity, 50 * (4 + 1) = 250.
    EXPECT_EQ(factory->MendItem(*item), "");
    EXPECT_EQ(item->slotRarity, My_Enums::ItemRarity::legendary);
    EXPECT_EQ(item->slotStats.size(), 5u);
    EXPECT_EQ(item->slotStats.at(People::Stats::scrap), 0);
    EXPECT_EQ(item->slotStats.at(People::Stats::street), 10);
    // An index of 12 goes back to 0, although street is now the strongest stat.
    EXPECT_EQ(item->dataItemIndex, 0);
    EXPECT_EQ(item->slotPrice, 250);
    EXPECT_EQ(item->slotBackColorHex, Conversion::ConvertColorToHex(factory->colorRarity[4]));
    EXPECT_EQ(item->slotItemSpriteName, "item_1_0") << "a picture of the game's own, by name";

    // Hat, jacket and trousers take 0 to 2; 3 names no type, and MendItem answers with a text
    // instead of picking one.
    item->slotType = static_cast<My_Enums::ItemType>(3);
    EXPECT_NE(factory->MendItem(*item), "");
}

TEST_F(FactoryItemsTest, TheItemTableMustHoldEveryTypeAndStat) {
    // The table is copied, so dropping its last row leaves the library's own table whole for the
    // check below.
    ContentDataTable partial = content.Table("items");
    partial.data.pop_back();
    EXPECT_THROW(FactoryItems::ValidateItems(partial), std::runtime_error);
    EXPECT_NO_THROW(FactoryItems::ValidateItems(content.Table("items")));
}

}  // namespace
