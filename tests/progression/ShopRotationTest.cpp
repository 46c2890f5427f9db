#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "platform/core/Log.h"
#include "tests/progression/ShopFixture.h"

namespace {

using namespace shoptest;
using economytest::EconomyTest;

// Draws by weight, without replacement, nested lists drawing one member by their members' weights.
TEST_F(ShopTest, DrawsByNestedWeightsWithoutReplacement) {
    Use(nlohmann::json::array({Group("g", 1, 0, 1, {"a"})}),
        nlohmann::json::array({Offer("a", 1), Offer("b", 1), Offer("c", 3), Offer("z", 0), Offer("d", 2)}));
    std::map<std::string, int> seen;
    for (int i = 0; i < 5000; ++i) {
        const auto ids = shop->DrawSlot(nlohmann::json::array({"a", {"b", "c"}}), 1);
        ASSERT_EQ(ids.size(), 1u);
        ++seen[ids[0]];
    }
    // a 1/5, b 4/5 * 1/4, c 4/5 * 3/4 (a fixed seed: the counts are the same every run).
    EXPECT_NEAR(seen["a"], 1000, 120);
    EXPECT_NEAR(seen["b"], 1000, 120);
    EXPECT_NEAR(seen["c"], 3000, 150);

    for (int i = 0; i < 500; ++i) {
        const auto ids = shop->DrawSlot(nlohmann::json::array({"a", "z", "d"}), 2);
        ASSERT_EQ(ids.size(), 2u);
        EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()), (std::set<std::string>{"a", "d"}))
            << "weight 0 is never drawn while weight is left, and nothing twice";
    }
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(shop->DrawSlot(nlohmann::json::array({"d", "a", "z"}), 3), (std::vector<std::string>{"d", "a", "z"}))
            << "as many as the group draws: all of them, in table order";

    platform::LogCapture log;
    EXPECT_TRUE(shop->DrawSlot(nlohmann::json::array({"a", "b"}), 3).empty());
    EXPECT_TRUE(log.ContainsError("Missing slots in Shop table!"));
}

// A failed draw leaves the group with what was drawn (nothing), not with views of other offers.
TEST_F(ShopTest, MoreSlotsThanOffersGivesAnEmptyGroup) {
    Use(nlohmann::json::array({Group("g", 3, 0, 1, {"a", "b"})}), nlohmann::json::array({Offer("a", 1), Offer("b", 1)}));
    platform::LogCapture log;
    EXPECT_TRUE(Drawn("g").slots.empty());
    EXPECT_TRUE(log.ContainsError("Missing slots in Shop table!"));
}

// A timed group keeps its draw, purchases and videos until its time is up; then every offer starts
// again at the group's limit, and videos stay with the offer they were watched for.
TEST_F(ShopTest, ATimedGroupRedrawsWhenDueAndVideosStayWithTheirOffer) {
    Use(nlohmann::json::array({Group("timed", 2, 3600, 2, {"a", "b", "c", "d"}), Group("fixed", 1, 0, 1, {"a", "b"})}),
        nlohmann::json::array({Offer("a", 1), Offer("b", 1), Offer("c", 1), Offer("d", 1)}));
    const std::string fixed = Drawn("fixed").slots.at(0).id;
    std::int64_t at = START;
    for (int round = 0; round < 30; ++round) {
        ShopGroup before = Drawn("timed");
        ASSERT_EQ(before.slots.size(), 2u);
        ShopOffer& first = *shop->Offer("timed", before.slots[0].id);
        first.appliedTokens = 2;
        first.limit = 0;
        ClockAt(at + 3599);
        EXPECT_EQ(Drawn("timed").drawTime, at) << "not due yet";
        EXPECT_EQ(shop->Offer("timed", before.slots[0].id)->limit, 0);
        at += 3600;
        ClockAt(at);
        const ShopGroup& after = Drawn("timed");
        EXPECT_EQ(after.drawTime, at);
        for (const ShopOffer& offer : after.slots) {
            EXPECT_EQ(offer.limit, 2) << "a fresh limit";
            EXPECT_EQ(offer.appliedTokens, offer.id == before.slots[0].id ? 2 : 0) << offer.id;
            shop->Offer("timed", offer.id)->appliedTokens = 0;
        }
        EXPECT_EQ(Drawn("fixed").slots.at(0).id, fixed) << "an untimed group keeps its first draw";
    }
    EXPECT_EQ(shop->GetSlots().front().first, "timed") << "groups keep the order of their first draw";
}

// Without a valid clock nothing is drawn, not even overdue groups; the badge waits for the next expiry.
TEST_F(ShopTest, NothingIsDrawnBeforeTheClockIsValid) {
    Use(nlohmann::json::array({Group("timed", 1, 60, 1, {"a", "b"})}), nlohmann::json::array({Offer("a", 1), Offer("b", 1)}));
    time->allowLocalTime = false;
    time->lastSyncTime = 0;
    EXPECT_TRUE(shop->GetSlots().empty());
    time->allowLocalTime = true;
    ClockAt(START);
    EXPECT_EQ(Drawn("timed").drawTime, START);
    badge->SetActive(false);
    time->allowLocalTime = false;
    time->lastSyncTime = 0;
    EXPECT_EQ(Drawn("timed").drawTime, START) << "overdue, but the clock is not valid";
    time->allowLocalTime = true;
    ClockAt(START);
    shop->GetSlots();
    EXPECT_FALSE(BadgeShown());
    headless.RunFor(61, 0.25);
    EXPECT_TRUE(BadgeShown()) << "the reminder of the group's expiry";
}

struct GapCase {
    const char* name;
    std::int64_t loadedAt;  // seconds after the draw
    bool badge;
};

// Saved at the draw and loaded after a gap: a group that ran out while the game was closed shows the
// badge at once and is drawn again at the next showing; one that did not keeps its offers.
TEST_F(ShopTest, TheShopAcrossAClosedGap) {
    const GapCase cases[] = {{"before expiry", 3599, false}, {"at expiry", 3600, true}, {"a day later", 86400, true}};
    for (const GapCase& c : cases) {
        SCOPED_TRACE(c.name);
        Use(nlohmann::json::array({Group("timed", 1, 3600, 1, {"a", "b"}), Group("fixed", 1, 0, 1, {"a", "b"})}),
            nlohmann::json::array({Offer("a", 1), Offer("b", 1)}));
        ClockAt(START);
        const std::string offer = Drawn("timed").slots.at(0).id;
        shop->Offer("timed", offer)->limit = 0;
        const DataShop saved = shop->SaveSlots();
        ASSERT_EQ(saved.slotsIds, (std::vector<std::optional<std::string>>{"timed", "fixed"}));

        Use(nlohmann::json::array({Group("timed", 1, 3600, 1, {"a", "b"}), Group("fixed", 1, 0, 1, {"a", "b"})}),
            nlohmann::json::array({Offer("a", 1), Offer("b", 1)}));
        ClockAt(START + c.loadedAt);
        shop->RebuildSlots(saved);
        EXPECT_EQ(BadgeShown(), c.badge);
        const ShopGroup& timed = Drawn("timed");
        EXPECT_EQ(timed.drawTime, c.badge ? START + c.loadedAt : START);
        if (!c.badge) {
            EXPECT_EQ(timed.slots.at(0).limit, 0) << "the purchase stands";
        }
        EXPECT_EQ(Drawn("fixed").drawTime, START);
    }
}

// What the save holds that the tables no longer name is left out with a log line and drawn afresh.
TEST_F(ShopTest, SavedGroupsTheTablesNoLongerHaveAreDropped) {
    Use(nlohmann::json::array({Group("g", 1, 0, 1, {"a"}), Group("h", 1, 0, 1, {"a"})}), nlohmann::json::array({Offer("a", 1)}));
    DataShop saved;
    saved.slotsIds = {"gone", "g", "h", "g", std::nullopt, "h"};
    saved.slots = {{"gone", START, {{"a", 1, 0}}}, {"g", START - 5, {{"a", 1, -4}}}, {"h", START, {{"nothing", 1, 0}}},
                   {"g", START, {}}, {"h", START, {{"a", 1, 0}}}, {"h", START, {{std::nullopt, 1, 0}}}};
    platform::LogCapture log;
    shop->RebuildSlots(saved);
    EXPECT_TRUE(log.ContainsError("gone is no longer in the shop table"));
    EXPECT_TRUE(log.ContainsError("h names an offer the shop no longer has"));
    EXPECT_TRUE(log.ContainsError("g is saved twice"));
    EXPECT_TRUE(log.ContainsError("group without an id is no longer in the shop table"));
    const auto unknownOffers = std::count_if(log.Lines().begin(), log.Lines().end(), [](const platform::LogLine& line) {
        return line.text.find("h names an offer the shop no longer has") != std::string::npos;
    });
    EXPECT_EQ(unknownOffers, 2) << "a null offer id names no offer either";
    ASSERT_EQ(shop->SaveSlots().slotsIds, (std::vector<std::optional<std::string>>{"g"}));
    EXPECT_EQ(shop->Group("g")->drawTime, START - 5);
    EXPECT_EQ(shop->Group("g")->slots.at(0).appliedTokens, 0) << "a negative count of videos is none";
    EXPECT_FALSE(BadgeShown()) << "no timed group ran out";
    EXPECT_EQ(Drawn("h").slots.at(0).id, "a") << "drawn afresh";

    DataShop unequal;
    unequal.slotsIds = {"g", "h"};
    unequal.slots = {{"g", START, {{"a", 1, 0}}}};
    log.Clear();
    Use(nlohmann::json::array({Group("g", 1, 0, 1, {"a"})}), nlohmann::json::array({Offer("a", 1)}));
    shop->RebuildSlots(unequal);
    EXPECT_TRUE(log.ContainsError("2 group ids for 1 groups"));
    EXPECT_TRUE(shop->SaveSlots().slotsIds.empty());
    EXPECT_TRUE(BadgeShown()) << "no group at all";
}

}  // namespace
