#include <gtest/gtest.h>

#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "framework/widgets/ThisButtonAdd.h"
#include "framework/widgets/ThisTabItem.h"
#include "framework/camera/ManagerCamera.h"
#include "hobos/Inventory.h"
#include "hobos/ThisAngle.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisHumanBody.h"
#include "hobos/ThisPanelHoboStats.h"
#include "hobos/ThisPanelItemCells.h"
#include "hobos/ThisPanelItemInfo.h"
#include "hobos/ThisPanelItems.h"
#include "hobos/ThisPanelItemsDetails.h"
#include "hobos/ThisPanel_ScrollItems.h"
#include "platform/ui/Button.h"
#include "scenes/MainGameItems.h"
#include "shelter/ThisTooltip.h"
#include "tests/window/MainSceneWindowTest.h"
#include "hobos/Whereabouts.h"

using namespace platform;

namespace {

// The game's main scene in a real window: found items arrive in the loot list, one is looked at and
// moved into its tab, a hobo puts it on from his card and takes it off, and it is sold; locked cells
// are unlocked for cans and for a token.
class ItemsWindowTest : public testsupport::MainSceneWindowTest {
protected:
    void SetUp() override {
        MainSceneWindowTest::SetUp();
        if (IsSkipped()) return;
        tapSettle = 0.6;
        panel = Static_Panels::s_panelItems.Get();
        ASSERT_TRUE(humans && queue && income && panel && panel->panelScroolItems);
        loot = panel->panelScroolItems.Get();
    }
    ThisPanelItem_Selected* ItemAt(int tab, int cell) const {
        return ThisPanelItems_Cells::Content<ThisPanelItem_Selected>(
            panel->panelCellItems[tab]->cells[static_cast<std::size_t>(cell)].Get());
    }
    GameObject& Cell(int tab, int cell) const {
        return panel->panelCellItems[tab]->cells[static_cast<std::size_t>(cell)]->transform().GetChild(0)->gameObject();
    }

    ThisPanelItems* panel = nullptr;
    ThisPanel_ScrollItems* loot = nullptr;
};

TEST_F(ItemsWindowTest, LootGoesIntoTheInventoryIsWornTakenOffAndSold) {
    MainGameItems::RunCommand({"loot", "epic", "jacket"});
    MainGameItems::RunCommand({"loot", "common", "hat", "2"});
    const LootList& found = Static_Managers::Inventory()->loot;
    ASSERT_EQ(found.Items().size(), 3u);
    Play(0.3);
    Save("items-badge.png");
    EXPECT_TRUE(loot->lootInfoOnUI->IsActiveSelf());

    GameObject* itemsButton = world().Find("ButtonItems");
    ASSERT_NE(itemsButton, nullptr);
    Tap(Middle(*itemsButton));
    ASSERT_TRUE(panel->IsShown());
    Tap(Middle(panel->tabRightLoot->gameObject()));
    ASSERT_TRUE(panel->containerLoot->IsActiveSelf());
    EXPECT_FALSE(loot->lootInfoOnUI->IsActiveSelf());
    Save("items-loot.png");

    // The first find, looked at: its name and its points.
    Tap(Middle(loot->content->transform().GetChild(0)->gameObject()));
    ThisPanelItemInfo& info = *loot->panelItemsInfo;
    ASSERT_TRUE(info.IsShown());
    Save("items-info.png");
    Tap(Middle(info.buttonClose->gameObject()));
    EXPECT_FALSE(info.IsShown());

    // Into the jackets tab; the picture flies, the cell holds it at once.
    Tap(Middle(*world().Find("ButtonCollect")));
    ASSERT_NE(ItemAt(1, 0), nullptr);
    EXPECT_EQ(ItemAt(1, 0)->slotRarity, My_Enums::ItemRarity::epic);
    EXPECT_EQ(found.Items().size(), 2u);
    panel->TabShow(1);
    Play(0.3);
    Save("items-in-tab.png");
    Tap(Middle(panel->tabRightLoot->gameObject()));
    Tap(Middle(panel->gameObject().transform().Find("Box/PanelMain/ContainerPanelMain/ButtonClose")->gameObject()));
    EXPECT_FALSE(panel->IsShown());

    // A hobo of the shelter puts it on from his card: the figure shows the item's model.
    ThisHuman& hobo = *humans->humansInQueue().front()->GetComponent<ThisHuman>();
    Whereabouts::ToRoom(hobo, nullptr, humans);
    ThisPanelHoboStats& card = *Static_Panels::s_hoboCard.Get();
    card.ShowPanel(hobo.gameObject());
    Play(0.8);
    Tap(Middle(card.slots[1]->gameObject()));
    ASSERT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->selectedTabIndex, 1);
    Tap(Middle(Cell(1, 0)));
    ASSERT_TRUE(panel->panelSlotSelected->buttonEquip->IsInteractable());
    Tap(Middle(panel->panelSlotSelected->buttonEquip->gameObject()));
    ASSERT_NE(hobo.itemsWear()[1], nullptr);
    const ThisHumanBody& body = *hobo.gameObject().GetComponent<ThisHumanBody>();
    EXPECT_EQ(body.humanItemsDict.at(My_Enums::ItemType::jacket), hobo.itemsWear()[1]->dataItemIndex);
    Save("items-worn.png");
    EXPECT_FLOAT_EQ(panel->selectedSlot() ? panel->selectedSlot()->transform().localScale.x : 1, 1) << "the worn item is shown, no cell";

    // The figure in his new jacket, then back through the card's slot.
    Tap(Middle(panel->gameObject().transform().Find("Box/PanelMain/ContainerPanelMain/ButtonClose")->gameObject()));
    card.ButtonClosePanel();
    Look(hobo.transform().GetPosition());
    Save("items-worn-figure.png");
    card.ShowPanel(hobo.gameObject());
    Play(0.8);
    Tap(Middle(card.slots[1]->gameObject()));
    ASSERT_TRUE(panel->IsShown());

    Tap(Middle(panel->panelSlotSelected->buttonUnequip->gameObject()));
    EXPECT_EQ(hobo.itemsWear()[1], nullptr);
    ASSERT_NE(ItemAt(1, 0), nullptr);
    Save("items-taken-off.png");

    const int cans = income->currentCans;
    Tap(Middle(Cell(1, 0)));
    Tap(Middle(panel->panelSlotSelected->buttonSell->gameObject()));
    EXPECT_EQ(income->currentCans, cans + 200);
    EXPECT_EQ(ItemAt(1, 0), nullptr);
    Play(1.2);
    Save("items-sold.png");

    // A locked cell for cans, another for a token.
    income->currentCans = 1000;
    income->currentTokens(3);
    panel->TabShow(0);
    Tap(Middle(Cell(0, 1)));
    Save("items-locked-cans.png");
    Tap(Middle(panel->panelSlotLocked->buttonUnlock->gameObject()));
    EXPECT_EQ(income->currentCans, 900);
    EXPECT_NE(ThisPanelItems_Cells::Content<ThisPanelItem_Empty>(panel->panelCellItems[0]->cells[1].Get()), nullptr);
    ThisPanelItem_Locekd* token = nullptr;
    for (ThisPanelItem_Locekd* lock : panel->panelCellItems[0]->GetLockedCells())
        if (lock->priceType == Money::Prices::tokens && lock->priceValue == 1) token = lock;
    ASSERT_NE(token, nullptr);
    Tap(Middle(token->gameObject()));
    Save("items-locked-token.png");
    EXPECT_FLOAT_EQ(token->transform().localScale.x, ThisPanelItems::SELECTED_SCALE) << "the selected cell grows";
    Tap(Middle(panel->panelSlotLocked->buttonAdd->gameObject()));
    EXPECT_EQ(income->currentTokens(), 2);
    Save("items-unlocked.png");
    EXPECT_EQ(panel->panelCellItems[0]->GetLockedCells().size(), 9u);
}

}  // namespace

namespace {

// The top bar's tooltips open on a tap and close on the backlight; a dead hobo's angel hovers over
// him and goes down into him when he is revived.
TEST_F(ItemsWindowTest, TooltipsOfTheTopBarAndTheAngelOfARevivedHobo) {
    for (const char* element : {"Cans Panel", "Alcohol Panel", "Boost Panel"}) {
        SCOPED_TRACE(element);
        GameObject* holder = world().Find(element);
        ASSERT_NE(holder, nullptr);
        Tap(Middle(*holder));
        ThisTooltip& tip = *holder->GetComponent<ThisTooltip>();
        ASSERT_TRUE(tip.IsShown());
        EXPECT_TRUE(camera->locker.Holds(CameraLocker::LockType::POPUP, &tip));
        Save(std::string("tooltip-") + holder->name + ".png");
        Tap({270, 900});  // the backlight below the tooltip
        EXPECT_FALSE(tip.IsShown());
        EXPECT_TRUE(camera->locker.IsUnlocked());
    }

    ThisHuman& hobo = *humans->humansInQueue().front()->GetComponent<ThisHuman>();
    ThisRoom& room = BuildRoom(Rooms::Room::production_0, 1, 1);
    ASSERT_TRUE(room.MoveHumanHere(hobo, true, false));
    Play(1);
    hobo.HumanDie(true, true);
    ASSERT_TRUE(hobo.angle);
    Look(hobo.transform().GetPosition());
    Play(4.5);
    Save("angel-over-dead.png");
    EXPECT_TRUE(hobo.angle->gameObject().IsActiveSelf());
    hobo.HumanRessurect();
    EXPECT_TRUE(hobo.SkipHumanClick()) << "taps wait for the angel";
    Play(0.5);
    Save("angel-reviving.png");
    EXPECT_FALSE(hobo.isAlive);
    Play(5);
    EXPECT_TRUE(hobo.isAlive);
    EXPECT_FALSE(hobo.SkipHumanClick());
    EXPECT_FALSE(hobo.angle->gameObject().IsActiveSelf());
}

}  // namespace
