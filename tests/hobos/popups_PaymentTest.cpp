// The hobo popups in the game's own main scene: a pill or a bottle of water for one hobo, a
// revival for cans, a quitter kept or let go; each pays only for what still stands when tapped.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "hobos/HoboWannaQuitView.h"
#include "hobos/ThisAngle.h"
#include "hobos/ThisHumanHeadFogs.h"
#include "framework/registries/Static_Panels.h"
#include "framework/widgets/ScrollSwipeHandler.h"
#include "hobos/ThisHumanUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/shop/ThisPanelShop.h"
#include "shelter/ThisPanel_MaterialBuy.h"
#include "shelter/ThisPanel_MaterialUse.h"
#include "shelter/ThisPanel_Resurect.h"
#include "shelter/ThisPanel_WannaQuit.h"
#include "tests/hobos/HoboTestWorld.h"
#include "tests/hobos/party_Scene.h"

namespace {

class PopupPaymentTest : public partytest::PartyScene {
protected:
    template <class Popup>
    Popup& Find() {
        auto* popup = world().FindObjectOfType<Popup>(true);
        if (!popup) throw std::runtime_error("the scene has no such popup");
        return *popup;
    }
    // The closing effect plays out.
    void Closed() { headless.RunFor(0.6); }
    ThisHuman& Partier() {
        Fill(1.15f);  // a target of 1
        headless.StepFrames(3);
        if (Partying() != 1) throw std::runtime_error("no party");
        return *alcohol->humansOnParty[0];
    }
};

// A tap on the pill button: with pills the use popup for him, without the buy popup. Use gives
// the pill only to one still partying; the popup closes either way.
TEST_F(PopupPaymentTest, APillGoesOnlyToAHoboStillAtTheParty) {
    const struct {
        const char* name;
        int pills;
        bool partyEndsFirst;
        int pillsAfter;
        bool backToWork;
    } cases[] = {{"party on", 2, false, 1, true}, {"party ended meanwhile", 2, true, 2, true}, {"no pills", 0, false, 0, false}};
    auto& use = Find<ThisPanel_MaterialUse>();
    auto& buy = Find<ThisPanel_MaterialBuy>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ThisHuman& drunk = Partier();
        income->currentPills = c.pills;
        drunk.ui->headFogs->ButtonPill();
        ASSERT_EQ(use.IsShown(), c.pills > 0);
        ASSERT_EQ(buy.IsShown(), c.pills == 0);
        if (c.pills == 0) {
            EXPECT_EQ(buy.buyMaterial, Rooms::Material::pill);
            buy.PanelClose();
            Closed();
            EXPECT_TRUE(drunk.IsOnTheParty());
        } else {
            EXPECT_EQ(use.human.Get(), &drunk);
            EXPECT_EQ(use.textMaterialCount->GetText(), "1/" + std::to_string(c.pills));
            if (c.partyEndsFirst) {
                Fill(0.5f);
                headless.StepFrames(3);
                ASSERT_FALSE(drunk.IsOnTheParty());
            }
            use.ButtonUse();
            EXPECT_FALSE(drunk.IsOnTheParty());
            Closed();
            EXPECT_FALSE(use.IsShown());
        }
        EXPECT_EQ(income->currentPills, c.pillsAfter);
        Fill(0.5f);
        headless.StepFrames(3);
        alcohol->humansPillUsed.clear();
    }
}

// A bottle heals a quarter of his maximum; one at full HP or dead spends none.
TEST_F(PopupPaymentTest, WaterHealsOnlyAHurtLivingHobo) {
    auto& use = Find<ThisPanel_MaterialUse>();
    ASSERT_FLOAT_EQ(use.waterHealValue, 0.25f);
    const struct {
        const char* name;
        float hp;  // share of the maximum
        bool dies;
        float hpAfter;
        int waterAfter;
    } cases[] = {{"hurt", 0.5f, false, 0.75f, 1}, {"whole", 1, false, 1, 2}, {"died meanwhile", 0.5f, true, 0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ThisHuman& hobo = *hobos[2];
        income->currentWater = 2;
        hobo.hpCurrent(hobo.hpMax() * c.hp);
        use.PanelOpen(Rooms::Material::water, hobo);
        ASSERT_TRUE(use.IsShown());
        if (c.dies) hobo.hpCurrent(0);
        use.ButtonUse();
        EXPECT_FLOAT_EQ(hobo.hpCurrent(), hobo.hpMax() * c.hpAfter);
        EXPECT_EQ(income->currentWater, c.waterAfter);
        Closed();
        if (c.dies) hobo.HumanRessurect();
    }
}

// A revival costs cans per level; short of them Yes spends nothing, he stays dead and the shop opens
// at its cans.
TEST_F(PopupPaymentTest, ARevivalCostsCansPerLevel) {
    auto& revive = Find<ThisPanel_Resurect>();
    ThisHuman& dead = *hobos[3];
    dead.Level = 3;
    dead.hpCurrent(0);
    income->currentCans = 100;
    dead.HumanDieSelect();
    ASSERT_TRUE(revive.IsShown()) << "a tap on the dead opens it";
    EXPECT_EQ(revive._reviveCost, 150);
    EXPECT_EQ(revive.textCans->GetText(), "100/150");
    revive.ButtonYes();
    Closed();
    EXPECT_FALSE(dead.isAlive);
    EXPECT_EQ(income->currentCans, 100);
    EXPECT_FALSE(revive.IsShown());
    ThisPanelShop* shop = Static_Panels::s_panelShop.Get();
    ASSERT_TRUE(shop && shop->IsShown());
    EXPECT_EQ(shop->swipeHandler->CurrentElement().Index, shop->content->transform().Find("single_can")->GetSiblingIndex());
    shop->PanelClose();
    Closed();
    income->currentCans = 150;
    dead.HumanDieSelect();
    ASSERT_TRUE(revive.IsShown());
    revive.ButtonYes();
    EXPECT_EQ(income->currentCans, 0) << "paid at once";
    Closed();
    EXPECT_FALSE(dead.isAlive) << "his angel goes down into him first";
    headless.RunFor(ThisAngle::WAIT_RESPAWN / 2);
    EXPECT_NEAR(dead.transform().GetPosition().y, hobos[2]->transform().GetPosition().y, 0.01f)
        << "he stands at his place while the revival plays";
    headless.RunFor(ThisAngle::WAIT_RESPAWN / 2 + 1);
    EXPECT_TRUE(dead.isAlive);
    EXPECT_EQ(dead.room().Get(), hobos[2]->room().Get());
    EXPECT_NEAR(dead.transform().GetPosition().y, hobos[2]->transform().GetPosition().y, 0.01f)
        << "back on his floor beside his workmate";
    EXPECT_FALSE(revive.IsShown());
    revive.ButtonYes();
    EXPECT_EQ(income->currentCans, 0) << "a closed popup pays nothing";
}

// The popup holds its hobo weakly: revived or given up elsewhere, it closes and charges nothing.
TEST_F(PopupPaymentTest, TheRevivePopupLetsGoOfAHoboNoLongerDead) {
    auto& revive = Find<ThisPanel_Resurect>();
    income->currentCans = 500;
    for (const bool givenUp : {false, true}) {
        SCOPED_TRACE(givenUp ? "given up" : "revived");
        ThisHuman& dead = *hobos[4];
        dead.hpCurrent(0);
        revive.PanelOpen(dead);
        if (givenUp)
            dead.HumandDieForever();
        else
            dead.HumanRessurect();
        headless.Step();
        revive.ButtonYes();
        Closed();
        EXPECT_FALSE(revive.IsShown());
        EXPECT_EQ(income->currentCans, 500);
        headless.RunFor(ThisAngle::WAIT_RESPAWN + 1);
    }
}

TEST_F(PopupPaymentTest, GivingUpTheDeadRemovesHim) {
    auto& revive = Find<ThisPanel_Resurect>();
    platform::Ref<ThisHuman> dead = hobos[5];
    const int before = income->currentHumansCount;
    dead->hpCurrent(0);
    revive.PanelOpen(*dead);
    revive.ButtonNo();
    headless.RunFor(ThisAngle::TIME_DIE + 1);
    EXPECT_FALSE(dead);
    EXPECT_EQ(income->currentHumansCount, before - 1);
}

// The bubble pops up with his wish; keeping him costs exactly five cans and is refused with four.
TEST_F(PopupPaymentTest, KeepingAQuitterCostsFiveCans) {
    auto& quit = Find<ThisPanel_WannaQuit>();
    ThisHuman& quitter = *hobos[6];
    quitter.PerformQuitting();
    HoboWannaQuitView& bubble = *quitter.ui->m_hoboWannaQuitView;
    EXPECT_TRUE(bubble.gameObject().IsActiveSelf());
    EXPECT_FLOAT_EQ(bubble.transform().localScale.x, 0);
    headless.RunFor(1.1);
    EXPECT_NEAR(bubble.transform().localScale.x, 0.63f, 1e-3);
    for (const int cans : {4, 5}) {
        SCOPED_TRACE(cans);
        income->currentCans = cans;
        quitter.HumanWannaQuitSelect();
        ASSERT_TRUE(quit.IsShown());
        EXPECT_EQ(quit.buttonYes->IsInteractable(), cans >= 5);
        quit.ButtonYes();
        EXPECT_EQ(income->currentCans, cans == 5 ? 0 : 4);
        EXPECT_EQ(quitter.GetHoboWannaQuit(), cans < 5);
        quit.PanelClose();
        Closed();
    }
    EXPECT_FALSE(bubble.gameObject().IsActiveSelf()) << "kept: the bubble goes";
}

// Let go, he walks out; one who died while the popup was open is neither kept nor let go.
TEST_F(PopupPaymentTest, ALetGoQuitterWalksOutAndADeadOneIsLeftAlone) {
    auto& quit = Find<ThisPanel_WannaQuit>();
    ThisHuman& leaving = *hobos[7];
    leaving.PerformQuitting();
    quit.PanelOpen(leaving);
    quit.ButtonNo();
    EXPECT_TRUE(leaving.goAway());
    Closed();
    ThisHuman& dying = *hobos[8];
    dying.PerformQuitting();
    income->currentCans = 10;
    quit.PanelOpen(dying);
    dying.hpCurrent(0);
    quit.ButtonYes();
    quit.ButtonNo();
    EXPECT_EQ(income->currentCans, 10);
    EXPECT_FALSE(dying.goAway());
    headless.Step();
    Closed();
    EXPECT_FALSE(quit.IsShown());
}

// Settings that would heal nothing or pay the player for a revival are refused at start-up.
TEST(PopupSettingsTest, SettingsThatMakeNoSenseAreRefused) {
    const struct {
        const char* key;
        double value;
    } cases[] = {{"waterHeal", 0}, {"waterHeal", -0.5}, {"waterHeal", 1.5}, {"cansToReviveHobo", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
        nlohmann::json data = nlohmann::json::array();
        for (const auto& [id, value] : std::vector<std::pair<std::string, double>>{
                 {"priceWater", 1}, {"pricePill", 1}, {"waterHeal", 0.25}, {"cansToReviveHobo", 50}})
            data.push_back({{"id", id}, {"value", id == c.key ? c.value : value}});
        const ContentDataTable table =
            hobotest::Table("resourcePopupSettings", {{"id", "Text"}, {"value", "Number"}}, data);
        EXPECT_THROW(
            {
                ThisPanel_MaterialUse::ValidateSettings(table);
                ThisPanel_Resurect::ValidateSettings(table);
            },
            std::runtime_error);
    }
}

}  // namespace
