/*
 * Checks the tooltip texts as plain functions first, then opens tooltips on the main scene's top
 * bar and reads what they show. A scene test finds a tooltip by the name of its element, shows it,
 * steps two frames before reading its rows, and gives it 40 frames to close. The last test covers
 * the camera lock that a tooltip shares with an open popup.
 */
#include <gtest/gtest.h>

#include "framework/camera/ManagerCamera.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "hobos/ThisPanelItems.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "shelter/ThisBar.h"
#include "shelter/ThisTooltip.h"
#include "shelter/ToolTipContents.h"
#include "framework/hud/ThisPanelToolTip.h"
#include "tests/save/SaveSceneWorld.h"

namespace {

TEST(ToolTipTextTest, ZonesBoostsAndDemandsReadAsTheHudShowsThem) {
    // Demand 2.4 a minute, margins 30 and 60 minutes.
    EXPECT_EQ(ToolTipTexts::ZoneBelow(30, 2.4f), "<72");
    // Each bound is a margin times the demand: 30 x 2.4 = 72 and 60 x 2.4 = 144.
    EXPECT_EQ(ToolTipTexts::ZoneBetween(30, 60, 2.4f), "72-144");
    EXPECT_EQ(ToolTipTexts::ZoneAbove(60, 2.4f), ">144");
    // A new shelter uses nothing yet: no ranges rather than "<0", "0-0", ">0".
    EXPECT_EQ(ToolTipTexts::ZoneBelow(30, 0), ToolTipTexts::NO_ZONE);
    EXPECT_EQ(ToolTipTexts::ZoneBetween(30, 60, 0), ToolTipTexts::NO_ZONE);
    EXPECT_EQ(ToolTipTexts::ZoneAbove(60, 0), ToolTipTexts::NO_ZONE);
    // 12.5 and 13.5 are exact in binary, so these are true ties: both go to the even neighbour,
    // where rounding halves up would give 13 and 14.
    EXPECT_EQ(ToolTipTexts::Whole(12.5f), "12") << "halves to even";
    EXPECT_EQ(ToolTipTexts::Whole(13.5f), "14");
    EXPECT_EQ(ToolTipTexts::Boost(10), "+10% <sprite=0>");
    EXPECT_EQ(ToolTipTexts::Boost(0), "+0% <sprite=0>");
    EXPECT_EQ(ToolTipTexts::Boost(-5), "-5% <sprite=0>");
    EXPECT_EQ(ToolTipTexts::TotalBoost(10 - 5 + 0), "+5%");
    EXPECT_EQ(ToolTipTexts::TotalBoost(-15), "-15%");
    EXPECT_EQ(ToolTipTexts::ColouredBoost(10), "<color=green>+10%</color>");
    EXPECT_EQ(ToolTipTexts::ColouredBoost(-5), "<color=red>-5%</color>");
    // Zero counts as a gain: it gets the plus sign and the green colour.
    EXPECT_EQ(ToolTipTexts::ColouredBoost(0), "<color=green>+0%</color>");
    EXPECT_EQ(ToolTipTexts::Demand(2.4f, 0), "2.40 <sprite=0> /m");
    EXPECT_EQ(ToolTipTexts::Demand(0.125f, 2), "0.12 <sprite=2> /m") << "two decimals, halves to even";
}

// The tooltips of the real main scene's top bar.
class ToolTipSceneTest : public savetest::SaveSceneTest {
protected:
    // The scene must hold an element of this name with a ThisTooltip on it. The check only reports
    // a missing one and does not stop the function, and the result is dereferenced right after.
    ThisTooltip& Tip(const char* element) {
        platform::GameObject* holder = world().Find(element);
        EXPECT_NE(holder, nullptr) << element;
        return *holder->GetComponent<ThisTooltip>();
    }
    // An unset field reads as an empty text, so a row that the panel lacks fails the comparison
    // instead of crashing.
    std::string Text(const platform::Ref<platform::GameObject>& field) {
        return field ? field->GetComponent<platform::ui::Text>()->GetText() : "";
    }
};

TEST_F(ToolTipSceneTest, EachTooltipShowsItsValuesAndTheTokensKeepTheirFirst) {
    income->currentCans = 321;
    income->currentTokens(4);
    ThisTooltip& cans = Tip("Cans Panel");
    cans.TipShow();
    headless.StepFrames(2);
    ASSERT_TRUE(cans.IsShown());
    EXPECT_EQ(Text(cans.panel->GetComponent<ThisPanelToolTip2>()->value), "321");
    // Changed while the tooltip is open; one frame later the text has to follow from 321 to 400.
    income->currentCans = 400;
    headless.Step();
    EXPECT_EQ(Text(cans.panel->GetComponent<ThisPanelToolTip2>()->value), "400") << "every frame";
    cans.backlight->HideToolTip();
    headless.StepFrames(40);
    EXPECT_FALSE(cans.IsShown());

    ThisTooltip& tokens = Tip("Token Panel");
    tokens.TipShow();
    headless.StepFrames(2);
    // The opposite rule from the cans: the stock goes from 4 to 9 while the tooltip is open, and
    // the text stays at 4.
    income->currentTokens(9);
    headless.Step();
    EXPECT_EQ(Text(tokens.panel->GetComponent<ThisPanelToolTip2>()->value), "4") << "the value it opened with";
    tokens.TipHide();
    headless.StepFrames(40);

    ThisTooltip& alcohol = Tip("Alcohol Panel");
    alcohol.TipShow();
    headless.StepFrames(2);
    const ThisPanelToolTip2& rows = *alcohol.panel->GetComponent<ThisPanelToolTip2>();
    // The expected texts are made from the scene's own bar and stock, so a change of margins or
    // boosts in the content does not break the test.
    const ThisBar& bar = *income->barAlcohol;
    EXPECT_EQ(Text(rows.value), ToolTipTexts::Whole(income->currentAlcohol()));
    EXPECT_EQ(Text(rows.topInfo1), ToolTipTexts::Boost(bar.boost1));
    EXPECT_EQ(Text(rows.bottomInfo2), ToolTipTexts::ZoneBetween(bar.leftMargin, bar.rightMargin, income->demandAlcoholPerM));
    alcohol.TipHide();
    headless.StepFrames(40);
}

TEST_F(ToolTipSceneTest, ClosingATooltipLeavesTheCameraLockedUnderAPopupThatStillHoldsIt) {
    ManagerCamera* camera = Static_Managers::ManagerCamera();
    ThisPanelItems* items = Static_Panels::s_panelItems.Get();
    ASSERT_TRUE(camera && items);
    // The inventory takes its lock first, so two panels are open when the tooltip closes. If
    // closing the tooltip released more than its own hold, the camera would move under the open
    // inventory.
    items->PanelOpen();
    ASSERT_TRUE(camera->locker.Holds(CameraLocker::LockType::POPUP, items));
    ThisTooltip& hobos = Tip("Hobo Panel");
    hobos.TipShow();
    headless.StepFrames(2);
    hobos.backlight->HideToolTip();
    headless.StepFrames(40);
    EXPECT_FALSE(hobos.IsShown());
    EXPECT_FALSE(camera->locker.IsUnlocked()) << "the inventory still holds its lock";
    items->PanelClose();
    headless.StepFrames(40);
    // Only now, with the last holder gone, is the camera free.
    EXPECT_TRUE(camera->locker.IsUnlocked());
}

}  // namespace
