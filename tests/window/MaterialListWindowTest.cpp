#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/core/Screen.h"
#include "framework/registries/Static_Panels.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ThisPanel_Material.h"
#include "shelter/ThisPanel_MaterialBuy.h"
#include "shelter/ThisPanel_Materials.h"
#include "tests/window/MainSceneWindowTest.h"

using namespace platform;

namespace {

// The game's main scene in a real window: the top bar's list of materials unrolls under a tap and
// rolls back by each of its ways, again and again, and its plus buys stock that counts at once.
class MaterialListWindowTest : public testsupport::MainSceneWindowTest {
protected:
    void SetUp() override {
        MainSceneWindowTest::SetUp();
        if (IsSkipped()) return;
        list = world().FindObjectOfType<ThisPanel_Materials>(true);
        ASSERT_TRUE(income && list && list->buttonToggle && list->buttonBack);
        ASSERT_EQ(list->panelMaterial.size(), 3u);
    }
    ThisPanel_Material& Entry(Rooms::Material kind) const {
        for (const auto& entry : list->panelMaterial)
            if (entry->materialType == kind) return *entry;
        throw std::runtime_error("no entry");
    }
    bool Shown(Rooms::Material kind) const { return Entry(kind).gameObject().IsActiveInHierarchy(); }
    void TapToggle() { Tap(Middle(list->buttonToggle->gameObject())); }
    void Settle() { Play(ThisPanel_Materials::ANIMATION_TIME + 0.2); }
    void ExpectRolled() {
        EXPECT_FALSE(list->isPanelOpen);
        EXPECT_TRUE(Shown(Rooms::Material::water));
        EXPECT_FALSE(Shown(Rooms::Material::pill));
        EXPECT_FALSE(Shown(Rooms::Material::token));
        EXPECT_TRUE(Entry(Rooms::Material::water).arrow->IsActiveSelf());
    }
    void ExpectUnrolled() {
        EXPECT_TRUE(list->isPanelOpen);
        for (auto kind : {Rooms::Material::water, Rooms::Material::pill, Rooms::Material::token})
            EXPECT_TRUE(Shown(kind)) << static_cast<int>(kind);
        EXPECT_FALSE(Entry(Rooms::Material::water).arrow->IsActiveSelf());
    }

    ThisPanel_Materials* list = nullptr;
};

TEST_F(MaterialListWindowTest, TheListOpensAndClosesByEveryWayAndItsPlusBuys) {
    ExpectRolled();
    Save("materials-rolled.png");

    // Its first entry unrolls it and rolls it again.
    TapToggle();
    Settle();
    ExpectUnrolled();
    Save("materials-unrolled.png");
    TapToggle();
    Settle();
    ExpectRolled();

    // A tap beside the list rolls it; it unrolls again after.
    TapToggle();
    Settle();
    ExpectUnrolled();
    Tap({static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.5f});
    Settle();
    ExpectRolled();
    TapToggle();
    Settle();
    ExpectUnrolled();

    // The pill's plus: the list rolls, the buy popup opens with the tokens in the first entry's place.
    income->currentTokens(40);
    income->currentPills = 1;
    Tap(Middle(*Entry(Rooms::Material::pill).plus));
    ThisPanel_MaterialBuy* buy = Static_Panels::s_panelMaterialBuy.Get();
    ASSERT_TRUE(buy && buy->IsShown());
    EXPECT_EQ(buy->buyMaterial, Rooms::Material::pill);
    EXPECT_FALSE(list->isPanelOpen);
    EXPECT_TRUE(Shown(Rooms::Material::token));
    EXPECT_FALSE(Shown(Rooms::Material::water));
    EXPECT_EQ(Entry(Rooms::Material::token).textAmmount->GetText(), "40");
    Save("materials-buy-pill.png");
    Tap(Middle(buy->buttonUp->gameObject()));
    Tap(Middle(buy->buttonBuy->gameObject()));
    EXPECT_EQ(income->currentPills, 3) << "credited at once";
    EXPECT_EQ(income->currentTokens(), 40 - 2 * buy->pricePill);
    // The pills fly to their own entry: the list opens, where the rolled one hid it under the water.
    ExpectUnrolled();
    Play(0.6);
    EXPECT_FALSE(buy->IsShown());
    ExpectUnrolled();
    Play(1.0);
    Save("materials-bought.png");
    EXPECT_EQ(Entry(Rooms::Material::pill).textAmmount->GetText(), "3");
    TapToggle();
    Settle();
    ExpectRolled();
    TapToggle();
    Settle();
    ExpectUnrolled();

    // Water from its plus on the first entry; the list still opens after.
    const int water = income->currentWater;
    Tap(Middle(*Entry(Rooms::Material::water).plus));
    ASSERT_TRUE(buy->IsShown());
    EXPECT_EQ(buy->buyMaterial, Rooms::Material::water);
    Tap(Middle(buy->buttonBuy->gameObject()));
    EXPECT_EQ(income->currentWater, water + 1);
    Play(1.5);
    ExpectRolled();
    EXPECT_EQ(Entry(Rooms::Material::water).textAmmount->GetText(), std::to_string(water + 1));
    TapToggle();
    Settle();
    ExpectUnrolled();
    Save("materials-again.png");
}

}  // namespace
