/*
 * Checks how the resource manager reads, adds and spends stocks by their string id, and what it
 * reports. Add changes the stock, sends one resource event and, when given a source, reports to
 * analytics. Pay refuses a cost that can't be met and then changes nothing; for a price of several
 * resources it can cover the shortfall with tokens, at the rates in the resources table that a
 * test puts in place. The last test resolves the ids to icons.
 */
#include <cmath>
#include <variant>

#include "platform/render/SpriteLibrary.h"
#include "scenes/GameIcons.h"
#include "tests/shelter/economy_TestWorld.h"

namespace {

using economytest::EconomyTest;

class ResourceTest : public EconomyTest {
protected:
    // The value parameter of the last analytics event of that name, or NaN.
    double LastValue(const std::string& name) const {
        // Searched from the newest event back, so an earlier event of the same name can't answer
        // for the latest.
        for (auto it = analytics->events.rbegin(); it != analytics->events.rend(); ++it)
            if (it->first == name)
                for (const auto& p : it->second)
                    if (p.id == "value") return std::get<double>(p.value);
        // NaN fails a nearness check against any number, so an event that was not sent fails the
        // test instead of passing as zero.
        return std::nan("");
    }
    bool Sent(const std::string& name) const {
        for (const auto& e : analytics->events)
            if (e.first == name) return true;
        return false;
    }
};

TEST_F(ResourceTest, StartsWithTheShippedStocks) {
    EXPECT_EQ(income->currentCans, 500);
    EXPECT_EQ(income->currentTokens(), 5);
    EXPECT_FLOAT_EQ(resource->Get("alcohol"), 40);
    EXPECT_FLOAT_EQ(resource->Get("scrap"), 60);
    EXPECT_EQ(income->lastUpdateTime, START);
}

// Whole stocks keep the whole part toward zero, while the event and analytics report the value given.
TEST_F(ResourceTest, AddChangesEachStorageAndReports) {
    // The rows share one world and run in order: the second can row starts from the 502 the first
    // one left. 2.7 cans add 2 and -2.7 take 2 away, where rounding down would take 3. The event
    // still says 2.7, so its change can differ from the real step in the stock.
    struct Case {
        const char* id;
        float value;
        float before;
        float after;
    };
    const Case cases[] = {
        {"can", 2.7f, 500, 502},     {"can", -2.7f, 502, 500},  {"pill", -1, 3, 2},
        {"token", 1.9f, 5, 6},       {"water", 3.5f, 5, 8},     {"alcohol", 0.25f, 40, 40.25f},
        {"tabacco", -1.5f, 40, 38.5f}, {"scrap", 4, 60, 64},     {"bottle", 3, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.value));
        EXPECT_FLOAT_EQ(resource->Get(c.id), c.before);
        events.clear();
        resource->Add(c.id, c.value, "shop");
        EXPECT_FLOAT_EQ(resource->Get(c.id), c.after);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].resource, c.id);
        EXPECT_FLOAT_EQ(events[0].change, c.value);
        EXPECT_FLOAT_EQ(events[0].current, c.after);
        const std::string name = std::string("currency_") + c.id + (c.value < 0 ? "_spend" : "_acquire");
        EXPECT_NEAR(LastValue(name), std::abs(c.value), 1e-6);
    }
}

TEST_F(ResourceTest, NoSourceSendsNoAnalytics) {
    resource->Add("pill", -1, "");
    EXPECT_EQ(income->currentPills, 2);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FALSE(Sent("currency_pill_spend"));
}

TEST_F(ResourceTest, PayOneResource) {
    EXPECT_FALSE(resource->Pay("can", 501, "room_upgrade"));
    EXPECT_EQ(income->currentCans, 500);
    EXPECT_TRUE(resource->Pay("can", 500, "room_upgrade"));
    EXPECT_EQ(income->currentCans, 0);
    EXPECT_FALSE(resource->Pay("box", 1, "shop"));
    // A negative price would pay the player.
    EXPECT_FALSE(resource->Pay("token", -3, "shop"));
    EXPECT_EQ(income->currentTokens(), 5);
}

// {scrap 10, can 5} with 4 scrap and 8 cans: the 6 missing scrap at 0.5 a token cost 3 tokens.
TEST_F(ResourceTest, PriceShortfallIsPaidInTokens) {
    const ContentDataTable table = TokenPrices({{"scrap", "0.5"}, {"can", "0.02"}});
    resource->resourcesData = &table;
    const ManagerResource::Price price{{"scrap", 10}, {"can", 5}};
    // Three tokens are just enough, two are not, and five do not help when payTokens is false. A
    // refused price must leave the scrap and the cans untouched too, not just the tokens.
    struct Case {
        int tokens;
        bool payTokens;
        bool paid;
    };
    for (const Case c : {Case{3, true, true}, Case{5, true, true}, Case{2, true, false}, Case{5, false, false}}) {
        SCOPED_TRACE(std::to_string(c.tokens) + (c.payTokens ? " pay tokens" : " no tokens"));
        income->currentScrap(4);
        income->currentCans = 8;
        income->currentTokens(c.tokens);
        // Asking for the token cost takes nothing, so the payment below still finds 4 scrap.
        EXPECT_FLOAT_EQ(resource->ConvertMissingToToken("scrap", 10), 3);
        EXPECT_EQ(resource->Pay(price, "room_upgrade", c.payTokens), c.paid);
        EXPECT_FLOAT_EQ(income->currentScrap(), c.paid ? 0 : 4);
        EXPECT_EQ(income->currentCans, c.paid ? 3 : 8);
        EXPECT_EQ(income->currentTokens(), c.paid ? c.tokens - 3 : c.tokens);
        EXPECT_GE(income->currentTokens(), 0);
    }
}

// The tokens a price asks for and those that cover its shortfall come from one count.
TEST_F(ResourceTest, APriceInTokensNeverGoesBelowZero) {
    const ContentDataTable table = TokenPrices({{"scrap", "0.5"}, {"token", "1"}});
    resource->resourcesData = &table;
    // With 4 tokens held, a price of 2 tokens and a shortfall of 3 each fit alone but together
    // need 5, so the payment is refused. Missing tokens can't be covered with tokens either: 5
    // asked with 3 held fails.
    struct Case {
        float priceTokens, priceScrap;
        int held;
        bool paid;
    };
    // 4 scrap held: 10 scrap leave a shortfall of 3 tokens.
    for (const Case c : {Case{5, 0, 3, false}, Case{3, 0, 3, true}, Case{2, 10, 4, false}, Case{2, 10, 5, true}}) {
        SCOPED_TRACE(std::to_string(c.priceTokens) + " tokens and " + std::to_string(c.priceScrap) + " scrap");
        income->currentScrap(4);
        income->currentTokens(c.held);
        const ManagerResource::Price price{{"token", c.priceTokens}, {"scrap", c.priceScrap}};
        EXPECT_EQ(resource->Pay(price, "shop", true), c.paid);
        EXPECT_GE(income->currentTokens(), 0);
        EXPECT_EQ(income->currentTokens(), c.paid ? 0 : c.held);
    }
}

// 0.1 as a float is slightly more than a tenth, so 30 × 0.1 can come out just above 3, and plain
// rounding up would charge 4. A real fraction still rounds up: 30.5 scrap cost 3.05, so 4 tokens.
TEST_F(ResourceTest, TokenCountIgnoresTheFloatsLastBit) {
    const ContentDataTable table = TokenPrices({{"scrap", "0.1"}});
    resource->resourcesData = &table;
    income->currentScrap(0);
    EXPECT_FLOAT_EQ(resource->ConvertMissingToToken("scrap", 30), 3);
    EXPECT_FLOAT_EQ(resource->ConvertMissingToToken("scrap", 30.5f), 4);
    income->currentScrap(40);
    EXPECT_FLOAT_EQ(resource->ConvertMissingToToken("scrap", 30), 0);
}

// The scavenger slot's price shows this icon: each shipped resource has its picture.
TEST_F(ResourceTest, EachResourceHasItsIconAndAnUnknownOneIsAnError) {
    GameIcons::RegisterResourcePictures(platform::SpriteLibrary::Get(), *resource->resourcesData);
    for (const char* id : {"alcohol", "can", "pill", "scrap", "tabacco", "token", "water", "bottle", "box"}) {
        SCOPED_TRACE(id);
        const auto icon = resource->GetResourceIcon(id);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon, resource->GetImg(id));
    }
    // Checked before the unknown id is asked for, because that call writes this very message.
    EXPECT_FALSE(headless.log().Contains("Not supported resource icon"));
    EXPECT_EQ(resource->GetResourceIcon("gold"), nullptr);
    EXPECT_TRUE(headless.log().Contains("Not supported resource icon (gold)!"));
}

}  // namespace
