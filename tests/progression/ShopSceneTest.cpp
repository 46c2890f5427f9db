/*
 * Plays the shop panel in the real main scene: it shows the panel, taps the offers' views and
 * reads labels, pages and badge. Time is run after each showing, tap or closing whose effect takes
 * frames to appear. Card and Offer find views by the ids of the shipped tables, so renaming an id
 * there breaks these tests. One test also saves, moves the clock and loads the scene again, after
 * which pointers into the old scene must be fetched anew.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/registries/Static_Panels.h"
#include "framework/registries/Static_Managers.h"
#include "framework/save/SaveFile.h"
#include "framework/widgets/ScrollSwipeHandler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/shop/ManagerShop.h"
#include "progression/shop/ThisPanelShop.h"
#include "progression/shop/ThisPanelShopSlot.h"
#include "services/ads/ManagerIronSource.h"
#include "services/review/ManagerRateUs.h"
#include "shelter/ManagerResource.h"
#include "shelter/ThisPanel_MaterialBuy.h"
#include "platform/storage/Files.h"
#include "tests/support/GameClock.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/MainSceneFixture.h"

namespace {

// The game's own main scene with the shipped shop tables.
class ShopScene : public testsupport::MainSceneFixture<testsupport::WorldTest> {
protected:
    // The scene gets a few frames before the managers are looked up. The assertion stops a test
    // here if the shop panel, the income or the shop manager is not there.
    void SetUp() override {
        EnterTheMainScene();
        headless.StepFrames(5);
        FindManagers();
        shop = Static_Panels::s_panelShop.Get();
        ASSERT_TRUE(shop && income && Static_Managers::ManagerShop());
    }
    // Cards are named after their group id. A missing one throws, because a function returning a
    // reference has nothing to return.
    ThisPanelShopGroupSlot& Card(const std::string& id) {
        platform::Transform* card = shop->content->transform().Find(id);
        if (!card) throw std::runtime_error("no card " + id);
        return *card->gameObject().GetComponent<ThisPanelShopGroupSlot>();
    }
    // A card may have empty places among its slots, so each view is checked before its offer id is
    // read.
    ThisPanelShopSlot& Offer(const std::string& group, const std::string& offer) {
        for (auto& view : Card(group).slots)
            if (view && view->offerId == offer) return *view;
        throw std::runtime_error("no offer " + offer + " on " + group);
    }
    std::string Price(ThisPanelShopSlot& offer) { return offer.buttonText->GetText(); }
    int Page() const { return shop->swipeHandler->CurrentElement().Index; }
    // The position among the siblings is compared with Page, so the two agree only while the swipe
    // handler numbers cards in sibling order.
    int IndexOf(const std::string& id) { return Card(id).transform().GetSiblingIndex(); }

    ThisPanelShop* shop = nullptr;
};

// The shop shows a card per group with the timed ones' timers, buys in cans, pages a price the
// player cannot pay to the card that sells its currency, and reads PURCHASED at the limit.
TEST_F(ShopScene, TheShopSellsFromItsCardsAndPagesWhenShort) {
    // The second round shows that closing leaves nothing behind that upsets the next showing.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        shop->PanelShow();
        headless.RunFor(0.5);
        ASSERT_TRUE(shop->IsShown());
        EXPECT_FALSE(shop->notification->IsActiveSelf()) << "showing the shop hides its badge";
        for (const ContentRow& row : Static_Managers::ManagerShop()->shopData->data) {
            ThisPanelShopGroupSlot& card = Card(row["id"].ToText());
            EXPECT_EQ(card.titleText->GetText(), row["name"].ToText());
            EXPECT_EQ(card.timeSlot->IsActiveSelf(), row["time"].ToLong() > 0) << row["id"].ToText();
        }
        // Only the closing "s" is compared, because the figures before it count down.
        EXPECT_EQ(Card("resource").timeText->GetText().back(), 's');
        shop->PanelClose();
        headless.RunFor(1);
        EXPECT_FALSE(shop->IsShown());
    }

    shop->PanelShow("boxes");
    headless.RunFor(1);
    EXPECT_EQ(Page(), IndexOf("boxes"));
    ThisPanelShopSlot& tokens = Offer("tokens", "tokens_small");
    EXPECT_EQ(Price(tokens), "<sprite name=\"can\"> 250");
    // One can short of the price of 250: the purchase must take nothing and turn the page instead.
    income->currentCans = 249;
    const int held = income->currentTokens();
    tokens.OnBuy();
    headless.RunFor(1);
    EXPECT_EQ(income->currentCans, 249);
    EXPECT_EQ(Page(), IndexOf("resource")) << "short of cans: to the resources";
    income->currentCans = 250;
    // The view is still usable although the panel has paged away from its card. Exactly 250 cans
    // now pay, leaving 0 and adding 5 tokens.
    tokens.OnBuy();
    EXPECT_EQ(income->currentCans, 0);
    EXPECT_EQ(income->currentTokens(), held + 5);

    ThisPanelShopSlot& box = Offer("boxes", "big_box_tokens");
    // The box costs more than 9 tokens, so these stay untouched and the panel moves to the card
    // selling tokens.
    income->currentTokens(9);
    box.OnBuy();
    headless.RunFor(1);
    EXPECT_EQ(Page(), IndexOf("tokens")) << "short of tokens: to the tokens";
    EXPECT_EQ(income->currentTokens(), 9);

    // Three videos deliver the video offer; its limit of one then reads PURCHASED.
    Static_Managers::ManagerIronSource()->simulatedVideoSeconds = 0;
    ThisPanelShopSlot& video = Offer("boxes", "small_box_video");
    EXPECT_EQ(Price(video), "<sprite name=\"ad\"> 0/3");
    // The third video stands outside the loop because its label does not become 3/3: the delivery
    // uses up the limit and the text changes to PURCHASED.
    for (int watched = 1; watched <= 2; ++watched) {
        video.OnBuy();
        headless.StepFrames(3);
        EXPECT_EQ(Price(video), "<sprite name=\"ad\"> " + std::to_string(watched) + "/3");
    }
    video.OnBuy();
    headless.StepFrames(3);
    EXPECT_EQ(Price(video), "PURCHASED");
    EXPECT_FALSE(video.button->IsInteractable());
    shop->PanelClose();
    headless.RunFor(3);
    shop->PanelShow();
    headless.RunFor(0.5);
    EXPECT_EQ(Price(Offer("boxes", "small_box_video")), "PURCHASED") << "the next showing too";
}

// Short of tokens for water, the buy popup sends the player to the shop's token card.
TEST_F(ShopScene, TheWaterPopupShortOfTokensOpensTheShopAtItsTokens) {
    auto* buy = world().FindObjectOfType<ThisPanel_MaterialBuy>(true);
    ASSERT_NE(buy, nullptr);
    // With no tokens at all, the purchase is short whatever the water costs.
    income->currentTokens(0);
    buy->PanelOpen(Rooms::Material::water);
    headless.RunFor(0.5);
    buy->ButtonBuy();
    headless.RunFor(1);
    EXPECT_TRUE(shop->IsShown());
    // The popup leads to the "single_token" card, not to "tokens", where the panel itself pages
    // when tokens run short.
    EXPECT_EQ(Page(), IndexOf("single_token"));
}

// The shop through the save file and a closed gap: before its time a timed group keeps its draw and
// purchases; after it the badge shows at once and the next showing draws it afresh; an untimed group
// keeps its draw for ever.
TEST_F(ShopScene, TheShopAcrossAClosedGap) {
    constexpr std::int64_t START = 1'900'000'000;
    ManagerTime& clock = *Static_Managers::ManagerTime();
    testsupport::ClockAt(clock, START);
    shop->PanelShow();
    headless.RunFor(0.5);
    // Both groups are copied, because the manager they come from does not survive the scene loads
    // below.
    const ShopGroup resource = *Static_Managers::ManagerShop()->Group("resource");
    const ShopGroup tokens = *Static_Managers::ManagerShop()->Group("tokens");
    ASSERT_EQ(resource.drawTime, START);
    // A used-up limit and two counted videos are marks that a fresh draw would not have, so they
    // show whether the save brought the state back.
    Static_Managers::ManagerShop()->Offer("resource", resource.slots[0].id)->limit = 0;
    Static_Managers::ManagerShop()->Offer("tokens", "tokens_video")->appliedTokens = 2;
    // Losing focus makes the game write its save; the marks above must be set before it.
    world().SendFocus(false);
    ASSERT_TRUE(platform::Files::Exists(SaveFile::Path()));
    world().SendFocus(true);

    struct Gap {
        std::int64_t closedFor;
        bool ranOut;
    };
    // Both gaps count from START, not from each other. 600 seconds fall within the group's hour
    // and 3605 just past it. The short gap comes first because it leaves the draw time at START,
    // which the second pass checks on loading.
    for (const Gap gap : {Gap{600, false}, Gap{3600 + 5, true}}) {
        SCOPED_TRACE(gap.closedFor);
        // The clock moves before the load, so the shop already sees the whole gap while it
        // restores its groups.
        testsupport::ClockAt(clock, START + gap.closedFor);
        world().LoadScene("MainGame");
        headless.StepFrames(3);
        // Loading replaces the scene, so the panel and the manager are looked up again; the
        // earlier pointers must not be used.
        shop = Static_Panels::s_panelShop.Get();
        ManagerShop* manager = Static_Managers::ManagerShop();
        ASSERT_TRUE(shop && manager);
        EXPECT_EQ(shop->notification->IsActiveSelf(), gap.ranOut) << "the badge";
        ASSERT_NE(manager->Group("resource"), nullptr);
        EXPECT_EQ(manager->Group("resource")->drawTime, START) << "not drawn before the shop shows";
        // The clock is set again after the frames of loading, so a new draw's time can be compared
        // to the exact second.
        testsupport::ClockAt(clock, START + gap.closedFor);
        shop->PanelShow();
        headless.RunFor(0.5);
        const ShopGroup& now = *manager->Group("resource");
        EXPECT_EQ(now.drawTime, gap.ranOut ? START + gap.closedFor : START);
        if (!gap.ranOut) {
            EXPECT_EQ(now.slots[0].id, resource.slots[0].id);
            EXPECT_EQ(now.slots[0].limit, 0) << "the purchase stands";
        }
        // The tokens group is untimed: neither gap draws it again, and its two counted videos
        // stand.
        EXPECT_EQ(manager->Group("tokens")->drawTime, tokens.drawTime);
        EXPECT_EQ(manager->Offer("tokens", "tokens_video")->appliedTokens, 2);
        shop->PanelClose();
        headless.RunFor(1);
    }
}

// The review prompt is armed when the game has loaded, a new game too.
TEST_F(ShopScene, ANewGameArmsTheReviewPrompt) {
    auto* rate = world().FindObjectOfType<ManagerRateUs>(true);
    ASSERT_NE(rate, nullptr);
    EXPECT_TRUE(rate->IsArmed());
    // The whole list is compared, order included, so a change to these values in the scene has to
    // be made here too.
    EXPECT_EQ(rate->requiredHobos, (std::vector<int>{5, 12, 25, 50}));
}

}  // namespace
