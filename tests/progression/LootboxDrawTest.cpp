/*
 * Tests how lootbox contents are drawn, credited and announced, on small tables that each test
 * supplies through Use(). A row's chance grows by its increase for each miss counted in
 * numberOfDraws, and drawing the row removes its counter. DrawItem settles a single entry,
 * DrawLootboxRewards walks a box's entries until its amount is reached, and OpenLootbox adds
 * crediting and events. The random source is shared, so tests that roll chances between 0 and 1
 * seed it first; the others mostly use chances of 0 or 1, where the outcome is fixed.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/registries/Static_Factories.h"
#include "hobos/DataItem.h"
#include "hobos/FactoryItems.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "progression/ManagerLootboxes.h"
#include "tests/hobos/HoboTestWorld.h"
#include "tests/shelter/economy_TestWorld.h"

namespace {

// The row helpers below use these column names and types, and "groups" is JSON because it holds a
// list.
const nlohmann::json itemTypes = {{"id", "Text"},     {"type", "Text"},   {"target", "Text"},
                                  {"amount", "Number"}, {"rarity", "Text"}, {"groups", "JSON"},
                                  {"chance", "Number"}, {"chance_increase", "Number"}};
const nlohmann::json boxTypes = {{"id", "Text"}, {"name", "Text"},           {"img", "Text"},  {"bg_img", "Text"},
                                 {"type", "Text"}, {"rewards_amount", "Number"}, {"rewards", "JSON"}};

// By default a row gives 10 cans, is common and belongs to group "g". The braces around the group
// name make a one-element JSON array, not a plain string.
nlohmann::json Row(const char* id, float chance, float increase, nlohmann::json groups = {"g"}, const char* rarity = "common") {
    return {{"id", id},         {"type", "resource"}, {"target", "can"},     {"amount", 10},
            {"rarity", rarity}, {"groups", groups},   {"chance", chance}, {"chance_increase", increase}};
}

// The amount is the most rewards a lootbox gives, not a promise: entries that miss can leave it
// short.
nlohmann::json Box(const char* id, int amount, nlohmann::json rewards) {
    return {{"id", id},         {"name", id}, {"img", "x"}, {"bg_img", "y"}, {"type", "box"}, {"rewards_amount", amount},
            {"rewards", rewards}};
}

nlohmann::json Entry(const char* type, const char* id) { return {{"type", type}, {"id", id}}; }

// The lootbox service on the shipped economy, drawing from tables each test sets.
class LootboxDrawTest : public economytest::EconomyTest {
protected:
    // Fills the tables before making a new service, so the counters start empty with each call.
    // The service keeps pointers to the fixture's tables, which therefore have to live as long as
    // it does.
    void Use(nlohmann::json items, nlohmann::json boxes = nlohmann::json::array()) {
        itemsTable = hobotest::Table("lootboxesItems", itemTypes, std::move(items));
        boxesTable = hobotest::Table("lootboxes", boxTypes, std::move(boxes));
        platform::World::CreationBatch batch(world());
        platform::GameObject& o = headless.Create("Lootboxes");
        lootboxes = &o.AddComponent<ManagerLootboxes>();
        lootboxes->lootboxesItemsData = &itemsTable;
        lootboxes->lootboxesData = &boxesTable;
    }
    // A missing counter and a counter of zero both read as 0; tests that care about the difference
    // look into the map itself.
    int Misses(const std::string& id) const {
        const auto found = lootboxes->numberOfDraws.find(id);
        return found == lootboxes->numberOfDraws.end() ? 0 : found->second;
    }
    // An empty text stands for no draw.
    std::string Drawn(const char* type, const char* id) {
        const ContentRow* row = lootboxes->DrawItem(type, id);
        return row ? (*row)["id"].ToText() : "";
    }

    ContentDataTable itemsTable;
    ContentDataTable boxesTable;
    ManagerLootboxes* lootboxes = nullptr;
};

TEST_F(LootboxDrawTest, EveryMissRaisesTheChanceUntilTheRowIsDrawnAndADrawStartsItAgain) {
    // 0 at first, then 1 after one miss: miss, draw, miss, draw.
    Use({Row("a", 0, 1)});
    for (int round = 0; round < 3; ++round) {
        // The chance is 0 + 1 x 0 = 0, a sure miss; with one miss counted it is 0 + 1 x 1 = 1, a
        // sure draw. Three rounds show that a draw really starts the count again.
        EXPECT_EQ(Drawn("group", "g"), "");
        EXPECT_EQ(Misses("a"), 1);
        EXPECT_EQ(Drawn("group", "g"), "a");
        EXPECT_EQ(Misses("a"), 0);
        EXPECT_FALSE(lootboxes->numberOfDraws.contains("a"));
    }
}

TEST_F(LootboxDrawTest, WithAFixedSeedNoRowIsMissedOnceItsChanceReachesOne) {
    Use({Row("a", 0.1f, 0.1f)});
    platform::Random::Shared().Seed(7);
    int streak = 0;
    int draws = 0;
    for (int i = 0; i < 400; ++i) {
        if (Drawn("rarity", "common") == "a") {
            ++draws;
            EXPECT_EQ(Misses("a"), 0);
            streak = 0;
        } else {
            // The counter has to match the test's own streak, so a miss counted twice or not at
            // all shows up at once.
            EXPECT_EQ(Misses("a"), ++streak);
            EXPECT_LT(streak, 10) << "0.1 + 0.1 x 9 is a sure draw";
        }
    }
    // About one in four tries draws with these chances; far from one in ten.
    EXPECT_GT(draws, 60);
    // With chances of 0.1, 0.2 and so on, a draw takes about 3.7 tries on average, or some 109
    // draws in 400. A flat 0.1 would give about 40, below the lower bound.
    EXPECT_LT(draws, 160);
}

TEST_F(LootboxDrawTest, AGroupIsTriedFromItsLastRowAndOnlyTheDrawnRowsCounterIsCleared) {
    Use({Row("A", 1, 0), Row("B", 1, 0), Row("C", 1, 0), Row("other", 1, 0, {"h"})});
    // Every row of "g" is a sure draw, so the order alone decides: C is taken, and A and B keep
    // their counts because they are never tried.
    lootboxes->numberOfDraws = {{"A", 2}, {"B", 3}, {"C", 4}};
    EXPECT_EQ(Drawn("group", "g"), "C");
    EXPECT_EQ(lootboxes->numberOfDraws, (std::map<std::string, int>{{"A", 2}, {"B", 3}}));

    Use({Row("A", 0, 0), Row("B", 0, 0), Row("C", 0, 0, {"g"}, "rare")});
    platform::Random::Shared().Seed(1);
    EXPECT_EQ(Drawn("group", "g"), "");
    // With no draw to end the search, each row of the group is tried and counts one miss.
    EXPECT_EQ(lootboxes->numberOfDraws, (std::map<std::string, int>{{"A", 1}, {"B", 1}, {"C", 1}}));
    // A rarity is matched exactly; an "id" entry neither rolls nor counts.
    EXPECT_EQ(Drawn("rarity", "Rare"), "");
    EXPECT_EQ(Misses("C"), 1);
    EXPECT_EQ(Drawn("id", "B"), "B");
    // B comes out by id in spite of its chance of 0, and its earlier miss stays on record.
    EXPECT_EQ(Misses("B"), 1);
    EXPECT_EQ(Drawn("id", "nothing"), "");
}

TEST_F(LootboxDrawTest, ALootboxStopsAtItsAmountAndLeavesTheRestUntried) {
    Use({Row("never", 0, 0, {"none"}), Row("sure", 1, 0, {"sure"}), Row("late", 1, 0, {"late"})},
        {Box("gaps", 2, {Entry("group", "none"), Entry("id", "sure"), Entry("group", "none"), Entry("group", "sure")}),
         Box("full", 2, {Entry("id", "sure"), Entry("group", "sure"), Entry("group", "late")})});
    platform::Random::Shared().Seed(3);
    lootboxes->numberOfDraws = {{"late", 5}};
    // The entries run miss, "sure", miss, "sure". Misses do not use up the amount of 2, so the
    // walk reaches the fourth entry and "never" is tried twice.
    EXPECT_EQ(lootboxes->DrawLootboxRewards(*boxesTable.GetRow("gaps")).size(), 2u);
    EXPECT_EQ(Misses("never"), 2);
    EXPECT_EQ(lootboxes->DrawLootboxRewards(*boxesTable.GetRow("full")).size(), 2u);
    // Two sure rewards fill the box before the third entry, so the count of 5 is neither raised
    // nor cleared.
    EXPECT_EQ(Misses("late"), 5);
    // A trash can has no limit.
    EXPECT_EQ(lootboxes->DrawTrashCanRewards(*boxesTable.GetRow("full")).size(), 3u);
    EXPECT_EQ(Misses("late"), 0);
}

TEST_F(LootboxDrawTest, ABadEntryOrRowCostsOnlyItselfWithALogLine) {
    // This row would be a sure draw, so it is missing from the result because it has no groups,
    // not because of bad luck.
    nlohmann::json noGroups = Row("loose", 1, 0);
    noGroups.erase("groups");
    nlohmann::json oddType = Row("odd", 1, 0, {"odd"});
    oddType["type"] = "pet";
    Use({Row("sure", 1, 0, {"g"}), noGroups, oddType},
        {Box("box", 5, {Entry("colour", "red"), {{"type", "id"}}, Entry("group", "odd"), Entry("group", "g"), Entry("id", "sure")})});
    platform::LogCapture log;
    // The unknown entry type, the entry without an id and the "pet" row each give nothing; the
    // group "g" and the id "sure" still give one reward each.
    EXPECT_EQ(lootboxes->DrawLootboxRewards(*boxesTable.GetRow("box")).size(), 2u);
    EXPECT_TRUE(log.ContainsError("Not supported lootbox entry type: colour"));
    EXPECT_TRUE(log.ContainsError("Not supported lootbox reward type: pet"));
    EXPECT_TRUE(log.ContainsError("Lootbox item loose has no \"groups\" list"));
    // An unknown box id throws, unlike a bad entry inside a box, which is logged and passed over.
    EXPECT_THROW(lootboxes->OpenLootbox("no such box", false), std::runtime_error);
}

TEST_F(LootboxDrawTest, AnOpenedLootboxIsCreditedAtOnceAndAnnounced) {
    nlohmann::json token = Row("token", 1, 0, {"t"}, "rare");
    token["target"] = "token";
    token["amount"] = 2;
    Use({Row("cans", 1, 0), token}, {Box("box", 3, {Entry("group", "g"), Entry("group", "t")})});
    const int cans = income->currentCans;
    const int tokensBefore = income->currentTokens();
    std::vector<std::string> shown;
    std::vector<std::string> opened;
    // This event comes before the stock changes: the handler still reads the old number of cans,
    // and the 10 have been added once OpenLootbox returns.
    auto s1 = lootboxes->showLootboxRewards.Subscribe([&](const ContentRow& row, const ManagerLootboxes::RewardList& rewards, bool) {
        shown.push_back(row["id"].ToText() + ":" + std::to_string(rewards.size()));
        // The reveal shows what is already credited.
        EXPECT_EQ(income->currentCans, cans);
        EXPECT_EQ(rewards[0]->name, "Cans");
        EXPECT_EQ(rewards[1]->name, "Tokens");
        EXPECT_EQ(rewards[1]->source, "lootbox");
    });
    auto s2 = lootboxes->LootboxOpened.Subscribe([&](const std::string& id) { opened.push_back(id); });
    lootboxes->OpenLootbox("box", true);
    // Two rewards though the amount is 3, since the box has just two entries.
    EXPECT_EQ(shown, std::vector<std::string>{"box:2"});
    EXPECT_EQ(opened, std::vector<std::string>{"box"});
    EXPECT_EQ(income->currentCans, cans + 10);
    EXPECT_EQ(income->currentTokens(), tokensBefore + 2);
    bool tokenEvent = false;
    for (const auto& [name, params] : analytics->events) tokenEvent = tokenEvent || name == "currency_token_acquire";
    EXPECT_TRUE(tokenEvent);

    // Rewards without a lootbox: shown and credited, nothing announced; none at all shows nothing.
    int rewardsShown = 0;
    auto s3 = lootboxes->showRewards.Subscribe([&](const ManagerLootboxes::RewardList&) { ++rewardsShown; });
    lootboxes->OpenRewards({itemsTable.GetRow("cans")});
    // An empty list must not raise showRewards, or the counter below would read 2.
    lootboxes->OpenRewards({});
    EXPECT_EQ(rewardsShown, 1);
    // Ten cans from the box and ten more from the single row.
    EXPECT_EQ(income->currentCans, cans + 20);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(LootboxDrawTest, AnItemRowMakesAFreshItemEachTime) {
    nlohmann::json hat = Row("hat", 1, 0, {"g"}, "epic");
    hat["type"] = "item";
    hat["target"] = "hat";
    // The amount of 0 does not matter here, because trash cans are drawn without a limit.
    Use({hat}, {Box("can", 0, {Entry("group", "g"), Entry("id", "hat")})});
    // The factory is a global pointer, cleared so that the missing-factory path is tested whatever
    // ran before.
    Static_Factories::s_factoryItems = nullptr;
    platform::LogCapture log;
    EXPECT_TRUE(lootboxes->DrawTrashCanRewards(*boxesTable.GetRow("can")).empty());
    EXPECT_TRUE(log.ContainsError("Item rewards need the item factory"));

    FactoryItems& factory = headless.Create("Factory").AddComponent<FactoryItems>();
    factory.itemsData = &content.Table("items");
    Static_Factories::s_factoryItems = &factory;
    const auto rewards = lootboxes->DrawTrashCanRewards(*boxesTable.GetRow("can"));
    ASSERT_EQ(rewards.size(), 2u);
    const auto* first = dynamic_cast<const Hobo::Rewards::ItemReward*>(rewards[0].get());
    const auto* second = dynamic_cast<const Hobo::Rewards::ItemReward*>(rewards[1].get());
    ASSERT_TRUE(first && second);
    // Both rewards come from the same row but must hold separate items, or a change to one would
    // change the other.
    EXPECT_NE(first->GetDataItem(), second->GetDataItem());
    EXPECT_EQ(first->GetDataItem()->slotRarity, My_Enums::ItemRarity::epic);
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(first->name[0])));
    EXPECT_EQ(first->value, 1);
    // The factory belongs to this test's world, so the global pointer must not outlive it into the
    // next test.
    Static_Factories::s_factoryItems = nullptr;
}

TEST_F(LootboxDrawTest, SavedCountersAreCheckedAsTheyAreRestored) {
    Use({Row("a", 0, 0), Row("b", 0, 0)});
    platform::LogCapture log;
    // The two lists are read in pairs: "a" takes 3, "ghost" matches no row and is dropped, the
    // second "a" with 9 is ignored, and the -2 of "b" becomes 0.
    lootboxes->RestoreDraws({"a", "ghost", "a", "b"}, {3, 4, 9, -2});
    EXPECT_EQ(lootboxes->numberOfDraws, (std::map<std::string, int>{{"a", 3}, {"b", 0}}));
    EXPECT_TRUE(log.ContainsError("ghost name no item"));
    EXPECT_TRUE(log.ContainsError("a are saved twice"));
    EXPECT_TRUE(log.ContainsError("b was saved with -2 misses"));
}

} // namespace
