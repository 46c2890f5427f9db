/*
 * Plays the shop with taps in the main scene and checks the page shown, the balances and the
 * button texts after each step. One long test carries its state along: the balance held before the
 * first purchase is the base for the later token checks, so the order of the steps matters.
 * Helpers find cards and offers by name and turn the pages.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/registries/Static_Panels.h"
#include "framework/registries/Static_Managers.h"
#include "framework/widgets/ScrollSwipeHandler.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/shop/ThisPanelShop.h"
#include "progression/shop/ThisPanelShopSlot.h"
#include "services/ads/ManagerIronSource.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ThisPanel_MaterialBuy.h"
#include "tests/window/MainSceneWindowTest.h"

namespace {

// The shop on the player's road in a real window: opened from the HUD, paged, bought from in cans
// and with videos, sold out, and opened at its tokens from the water popup when tokens are short.
class ShopWindowTest : public testsupport::MainSceneWindowTest {
protected:
    void SetUp() override {
        MainSceneWindowTest::SetUp();
        if (IsSkipped()) return;
        shop = Static_Panels::s_panelShop.Get();
        ASSERT_TRUE(shop && income);
    }
    // Throws when the card or the offer is not there, so callers get a usable reference and the
    // test fails with the missing name.
    ThisPanelShopSlot& Offer(const std::string& group, const std::string& offer) {
        platform::Transform* card = shop->content->transform().Find(group);
        if (!card) throw std::runtime_error("no card " + group);
        for (auto& view : card->gameObject().GetComponent<ThisPanelShopGroupSlot>()->slots)
            if (view && view->offerId == offer) return *view;
        throw std::runtime_error("no offer " + offer);
    }
    // A card's place among its siblings is also its page number, which is what Page is compared
    // with.
    int IndexOf(const std::string& group) { return shop->content->transform().Find(group)->GetSiblingIndex(); }
    int Page() const { return shop->swipeHandler->CurrentElement().Index; }
    // Pages with the arrows until the card shows.
    void PageTo(const std::string& group) {
        // Turns at most eight pages, so an arrow that does nothing ends in the failed check below
        // and not in an endless loop.
        for (int i = 0; i < 8 && Page() != IndexOf(group); ++i) {
            platform::Transform* arrow = shop->transform().Find(Page() < IndexOf(group) ? "Box/ButtonRight" : "Box/ButtonLeft");
            ASSERT_NE(arrow, nullptr);
            Tap(Middle(arrow->gameObject()));
        }
        ASSERT_EQ(Page(), IndexOf(group));
    }
    // Taps the place on the screen, so the offer's card has to be the page shown.
    void TapBuy(ThisPanelShopSlot& offer) { Tap(Middle(offer.button->gameObject())); }

    ThisPanelShop* shop = nullptr;
};

TEST_F(ShopWindowTest, BuyingInTheShopOnThePlayersRoad) {
    if (IsSkipped()) return;
    // Simulated videos take no time, so a tap on a video offer can be checked right after it.
    Static_Managers::ManagerIronSource()->simulatedVideoSeconds = 0;
    platform::GameObject* open = world().Find("ButtonShop");
    ASSERT_NE(open, nullptr);
    Save("shop-hud-badge.png");
    // The second round shows that the shop opens on its first page again, although it was closed
    // on the resource page.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Tap(Middle(*open));
        ASSERT_TRUE(shop->IsShown()) << "the HUD button opens the shop";
        EXPECT_EQ(Page(), 0);
        if (round == 0) Save("shop-tokens.png");
        PageTo("resource");
        Save(round == 0 ? "shop-resource-timer.png" : "shop-resource-again.png");
        Tap(Middle(shop->transform().Find("Box/ButtonClose")->gameObject()));
        EXPECT_FALSE(shop->IsShown());
    }

    // In cans: 249 pages to the resources, 250 buys five tokens.
    Tap(Middle(*open));
    ThisPanelShopSlot& tokens = Offer("tokens", "tokens_small");
    income->currentCans = 249;
    const int held = income->currentTokens();
    TapBuy(tokens);
    // One can short of the price: nothing is taken, and the shop turns to the resource page
    // instead.
    EXPECT_EQ(income->currentCans, 249);
    EXPECT_EQ(Page(), IndexOf("resource"));
    // The refused purchase turned the page away, so the offer has to be brought back before the
    // next tap.
    PageTo("tokens");
    income->currentCans = 250;
    // Lowered for this one tap and set back after it, so the balances are checked while the
    // picture is still flying.
    tapSettle = 0.35;
    TapBuy(tokens);
    tapSettle = 0.8;
    EXPECT_EQ(income->currentCans, 0);
    EXPECT_EQ(income->currentTokens(), held + 5) << "credited at once; only the picture flies";
    Save("shop-bought-cans-drop.png");
    Play(2.0);
    Save("shop-bought-cans.png");

    // With videos: 0/3, 1/3, 2/3, then the box and PURCHASED.
    ThisPanelShopSlot& video = Offer("tokens", "tokens_video");
    EXPECT_EQ(video.buttonText->GetText(), "<sprite name=\"ad\"> 0/3");
    // Stops at two, because the third video completes the offer and pays out.
    for (int watched = 1; watched <= 2; ++watched) {
        TapBuy(video);
        EXPECT_EQ(video.buttonText->GetText(), "<sprite name=\"ad\"> " + std::to_string(watched) + "/3");
    }
    Save("shop-video-2of3.png");
    TapBuy(video);
    // Five tokens bought with cans plus three from the videos make eight over the starting
    // balance.
    EXPECT_EQ(income->currentTokens(), held + 8) << "three tokens for three videos";
    PageTo("boxes");
    ThisPanelShopSlot& box = Offer("boxes", "small_box_video");
    for (int watched = 1; watched <= 3; ++watched) TapBuy(box);
    // The box bought opens over the shop: tapped open, through to its row, and collected.
    Play(1.0);
    Save("shop-lootbox.png");
    Tap({270, 500});
    Tap({270, 500});
    Play(1.0);
    Save("shop-lootbox-row.png");
    Tap({270, 740});
    Play(1.5);
    ASSERT_TRUE(shop->IsShown()) << "the shop stays under the lootbox";
    EXPECT_EQ(box.buttonText->GetText(), "PURCHASED");
    // Unlike the token offer, this one can be bought once and its button then stays off.
    EXPECT_FALSE(box.button->IsInteractable());
    Save("shop-purchased.png");
    shop->PanelClose();
    Play(3.0);

    // Short of tokens for water: to the shop's token card.
    auto* buy = world().FindObjectOfType<ThisPanel_MaterialBuy>(true);
    ASSERT_NE(buy, nullptr);
    // With no tokens at all, the purchase in the water popup is bound to fall short.
    income->currentTokens(0);
    buy->PanelOpen(Rooms::Material::water);
    Play(0.6);
    Save("shop-water-popup.png");
    Tap(Middle(buy->buttonBuy->gameObject()));
    Play(0.6);
    ASSERT_TRUE(shop->IsShown());
    // Here the shop opens on the card for single tokens and not on its first page.
    EXPECT_EQ(Page(), IndexOf("single_token"));
    Save("shop-short-of-tokens.png");
}

}  // namespace
