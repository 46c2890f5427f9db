/*
 * Buys from a small fixed shop and checks that price, goods, limit and count of videos move
 * together or not at all. Cans and tokens settle within the Buy call, while a video offer only
 * asks there and is credited when the ads double grants the placement. The last test leaves
 * purchases aside and feeds ValidateTables one faulty table at a time.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Log.h"
#include "shelter/ManagerIncome.h"
#include "tests/progression/ShopFixture.h"

namespace {

using namespace shoptest;
using Purchase = ManagerShop::Purchase;

class ShopPurchaseTest : public ShopTest {
protected:
    void SetUp() override {
        // Each group draws as many offers as it has candidates, 3 of 3 and 1 of 1, so all four are
        // on sale whatever the seed.
        Use(nlohmann::json::array({Group("resource", 3, 3600, 2, {"cans", "tokens", "video"}),
                                   Group("tokens", 1, 0, -1, {"token_video"})}),
            nlohmann::json::array({Offer("cans", 1, {"can", 250}, 40, "scrap"), Offer("tokens", 1, {"token", 5}, 100, "can"),
                                   Offer("video", 1, {"ad", 3}, 60, "scrap"), Offer("token_video", 1, {"ad", 1}, 1, "token")}));
        // Nothing is on sale until the first draw, so Buy would not find these offers without this
        // call.
        shop->GetSlots();
    }
};

// A price is paid in full or not at all; the limit counts purchases down to sold out.
TEST_F(ShopPurchaseTest, CansAndTokensPayInFullUpToTheLimit) {
    income->currentCans = 249;
    const float scrap = resource->Get("scrap");
    EXPECT_EQ(shop->Buy("resource", "cans"), Purchase::Short);
    EXPECT_EQ(income->currentCans, 249) << "249 of 250 takes nothing";
    EXPECT_EQ(shop->Offer("resource", "cans")->limit, 2);
    income->currentCans = 250;
    EXPECT_EQ(shop->Buy("resource", "cans"), Purchase::Bought);
    EXPECT_EQ(income->currentCans, 0);
    EXPECT_FLOAT_EQ(resource->Get("scrap"), scrap + 40);
    EXPECT_EQ(shop->Offer("resource", "cans")->limit, 1);
    // 600 - 250 leaves 350, still enough for another purchase. The refusal that follows therefore
    // comes from the limit, which went from 2 to 1 to 0, and not from a lack of cans.
    income->currentCans = 600;
    EXPECT_EQ(shop->Buy("resource", "cans"), Purchase::Bought);
    EXPECT_EQ(shop->Offer("resource", "cans")->limit, 0);
    EXPECT_EQ(shop->Buy("resource", "cans"), Purchase::SoldOut);
    EXPECT_EQ(income->currentCans, 350) << "sold out takes nothing";

    income->currentTokens(4);
    EXPECT_EQ(shop->Buy("resource", "tokens"), Purchase::Short);
    EXPECT_EQ(income->currentTokens(), 4);
    income->currentTokens(5);
    EXPECT_EQ(shop->Buy("resource", "tokens"), Purchase::Bought);
    EXPECT_EQ(income->currentTokens(), 0);
    // The 350 cans left from before plus the 100 this offer delivers.
    EXPECT_EQ(income->currentCans, 450);
    bool sent = false;
    // Other events may be recorded too, so the list is searched for this one name.
    for (const auto& [name, params] : analytics->events) sent = sent || name == "panel_shop_purchase_tokens";
    EXPECT_TRUE(sent);
    EXPECT_EQ(shop->Buy("resource", "nothing"), Purchase::Gone);
}

// Each watched video counts once toward its offer; the last one delivers it and the count starts
// again. Without a video nothing counts.
TEST_F(ShopPurchaseTest, VideosCountTowardTheirOfferUntilItIsDelivered) {
    const float scrap = resource->Get("scrap");
    // With no video available Buy still answers VideoAsked, so that result alone does not mean a
    // video was shown.
    ads->available = false;
    EXPECT_EQ(shop->Buy("resource", "video"), Purchase::VideoAsked);
    ads->Grant("BuyShop");
    EXPECT_EQ(shop->Offer("resource", "video")->appliedTokens, 0) << "no video was shown";
    ads->available = true;
    for (int watched = 1; watched <= 3; ++watched) {
        shop->Buy("resource", "video");
        ads->Grant("BuyShop");
        // For a price of three videos the count reads 1, 2 and then 3 % 3 = 0, as the third one
        // delivers and starts it again.
        EXPECT_EQ(shop->Offer("resource", "video")->appliedTokens, watched % 3);
    }
    EXPECT_FLOAT_EQ(resource->Get("scrap"), scrap + 60);
    // The limit falls from 2 to 1 by the delivery, not by each video.
    EXPECT_EQ(shop->Offer("resource", "video")->limit, 1);
    // Three entries for four requests: the one made while no video was available is not among
    // them.
    EXPECT_EQ(ads->shown, (std::vector<std::string>{"BuyShop", "BuyShop", "BuyShop"}));
}

// A video pays the offer it was asked for, whatever was tapped meanwhile; one that comes back after
// its offer left the shop pays nothing and breaks nothing.
TEST_F(ShopPurchaseTest, ALateVideoReachesTheOfferItWasAskedFor) {
    ads->available = true;
    // Both requests wait under the same placement name, so the name cannot tell them apart. They
    // are answered in the order they were asked.
    shop->Buy("resource", "video");
    shop->Buy("tokens", "token_video");
    const int tokens = income->currentTokens();
    ads->Grant("BuyShop");
    EXPECT_EQ(shop->Offer("resource", "video")->appliedTokens, 1) << "the first video was for this offer";
    EXPECT_EQ(income->currentTokens(), tokens);
    ads->Grant("BuyShop");
    // This offer costs a single video, so one grant delivers its token at once.
    EXPECT_EQ(income->currentTokens(), tokens + 1) << "the second for the token";

    // Asked, then the group is drawn again without that offer before the video ends.
    shop->Buy("resource", "video");
    // Use makes a new manager while the request is still pending. With three candidates for three
    // slots, "other" is certain to be drawn where "video" was.
    Use(nlohmann::json::array({Group("resource", 3, 3600, 2, {"cans", "tokens", "other"}), Group("tokens", 1, 0, -1, {"token_video"})}),
        nlohmann::json::array({Offer("cans", 1), Offer("tokens", 1, {"token", 5}), Offer("other", 1), Offer("token_video", 1, {"ad", 1}, 1, "token")}));
    shop->GetSlots();
    // The capture has to exist before the grant, which is what logs the error.
    platform::LogCapture log;
    ads->Grant("BuyShop");
    EXPECT_TRUE(log.ContainsError("came back after that offer left the shop"));
    EXPECT_EQ(shop->Offer("resource", "other")->appliedTokens, 0) << "not passed to what stands in its place";
}

// One faulty pair of tables and a fragment of the message expected for it. Keep to one fault per
// case, or another check may answer first.
struct BadTable {
    const char* name;
    nlohmann::json groups;
    nlohmann::json offers;
    const char* message;
};

// The groups a valid shop must have, each drawing the one offer "a". Extra rows are added behind
// them, so a case fails on its own row and not on a missing group.
nlohmann::json Required(nlohmann::json extra = nlohmann::json::array()) {
    nlohmann::json groups = nlohmann::json::array();
    for (const char* id : {"tokens", "resource", "single_token", "single_can"}) groups.push_back(Group(id, 1, 0, 1, {"a"}));
    for (auto& g : extra) groups.push_back(g);
    return groups;
}

// The shop tables are checked at start-up: what the shop could not show or deliver stops the game
// with the table, the row and the fault named.
TEST_F(ShopTest, TablesTheShopCannotUseAreRefusedAtStartUp) {
    const nlohmann::json a = nlohmann::json::array({Offer("a", 1)});
    // The valid offer "a" stays in the table beside the faulty one, because the required groups
    // name it.
    auto with = [](nlohmann::json offer) { return nlohmann::json::array({Offer("a", 1), offer}); };
    const BadTable cases[] = {
        {"an offer type that cannot be delivered", Required(), with(Offer("x", 1, {"can", 5}, 1, "scrap", "item")),
         "Not supported reward type (item)"},
        {"a lootbox the lootbox table has not", Required(), with(Offer("x", 1, {"can", 5}, 1, "no_box", "lootbox")), "no lootbox"},
        {"a resource that does not exist", Required(), with(Offer("x", 1, {"can", 5}, 1, "gold")), "no resource"},
        {"a currency that does not exist", Required(), with(Offer("x", 1, {"gold", 5})), "neither a resource nor"},
        {"a price of nothing", Required(), with(Offer("x", 1, {"can", 0})), "a price is"},
        {"a negative weight", Required(), with(Offer("x", -1)), "a weight is 0 or more"},
        {"a card type the panel has not", Required(nlohmann::json::array({Group("two", 2, 0, 1, {"a", "a"})})), a,
         "Not supported slot type: 2"},
        {"an unknown candidate", Required(nlohmann::json::array({Group("g", 1, 0, 1, {"a", {"b"}})})), a, "no offer \"b\""},
        {"an empty nested list", Required(nlohmann::json::array({Group("g", 1, 0, 1, {"a", nlohmann::json::array()})})), a,
         "a list of offer ids"},
        {"more slots than candidates", Required(nlohmann::json::array({Group("g", 3, 0, 1, {"a", "a"})})), a, "Missing slots"},
        {"a missing page", nlohmann::json::array({Group("tokens", 1, 0, 1, {"a"})}), a, "no group \"resource\""},
    };
    const ContentDataTable& resources = content.Table("resources");
    // This table holds only "box", so "no_box" is missing from it whatever lootboxes the game
    // ships.
    const ContentDataTable lootboxes = hobotest::Table("lootboxes", {{"id", "Text"}}, nlohmann::json::array({{{"id", "box"}}}));
    for (const BadTable& c : cases) {
        SCOPED_TRACE(c.name);
        const ContentDataTable groups = hobotest::Table("shop", groupTypes, c.groups);
        const ContentDataTable offers = hobotest::Table("shopSlots", offerTypes, c.offers);
        try {
            ManagerShop::ValidateTables(groups, offers, resources, lootboxes);
            // Reached only when validation did not throw. It records a failure and lets the
            // remaining cases run.
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // The shipped lootboxes are used here instead of the small table above, since shipped offers
    // may name any of them.
    EXPECT_NO_THROW(ManagerShop::ValidateTables(content.Table("shop"), content.Table("shopSlots"), resources,
                                                content.Table("lootboxes")))
        << "the shipped tables";
}

}  // namespace
