/*
 * Plays the inventory through the real main scene: cells, their drawings, the loot list, the
 * popups and the hobo's card. The tests act through Inventory or through the panel's buttons, then
 * compare two views of a tab, the cells that Inventory holds and the drawings in the panel's grid,
 * written as strings of one letter a cell. A tab has twelve cells, which a sort puts in the order
 * items, empty cells, cans locks, token locks. Save tests go through a loss of focus and a
 * restart, after which the fixture's pointers must be looked up again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/helpers/Conversion.h"
#include "framework/registries/Static_Factories.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "framework/widgets/ThisButtonAdd.h"
#include "hobos/FactoryItems.h"
#include "hobos/Inventory.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisPanelHoboStats.h"
#include "hobos/ThisPanelItemCells.h"
#include "hobos/ThisPanelItemInfo.h"
#include "hobos/ThisPanelItems.h"
#include "hobos/ThisPanelItemsDetails.h"
#include "hobos/ThisPanel_ScrollItems.h"
#include "platform/storage/Files.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "framework/save/SaveFile.h"
#include "tests/save/SaveSceneWorld.h"
#include "hobos/Whereabouts.h"

namespace {

using My_Enums::ItemRarity;
using My_Enums::ItemType;

// The inventory of the real main scene, its panel that draws it, the loot list and the info popup.
class InventoryTest : public savetest::SaveSceneTest {
protected:
    void SetUp() override {
        SaveSceneTest::SetUp();
        Find();
    }
    // Fetches the scene's objects from the registries; the loot list is reached through the panel,
    // so the panel is checked before it is followed.
    void Find() {
        inventory = Static_Managers::Inventory();
        panel = Static_Panels::s_panelItems.Get();
        factory = Static_Factories::s_factoryItems.Get();
        ASSERT_TRUE(inventory && panel && factory && panel->panelScroolItems);
        loot = panel->panelScroolItems.Get();
    }
    // Whatever a test compares across the restart it copies first, as texts and numbers, because
    // the pointers are replaced here.
    void RestartAndFind() {
        Restart();
        Find();
    }
    // What each cell of a tab holds: I item, E empty, C cans lock, T token lock.
    std::string Layout(int tab) const {
        std::string kinds;
        for (const Inventory::Cell& cell : inventory->Cells(tab)) {
            if (cell.kind == Inventory::Kind::item) kinds += 'I';
            else if (cell.kind == Inventory::Kind::empty) kinds += 'E';
            else kinds += cell.lock.priceType == Money::Prices::cans ? 'C' : 'T';
        }
        return kinds;
    }
    // The same, as the panel's grid draws it.
    std::string Drawn(int tab) const {
        std::string kinds;
        for (const auto& cell : panel->panelCellItems[tab]->cells) {
            // A cell must hold exactly one drawing; none, two or an unknown kind gives '?', which
            // Layout does not produce, so the comparison of the two strings fails.
            if (cell->transform().ChildCount() != 1) kinds += '?';
            else if (ThisPanelItems_Cells::Content<ThisPanelItem_Selected>(cell.Get())) kinds += 'I';
            else if (ThisPanelItems_Cells::Content<ThisPanelItem_Empty>(cell.Get())) kinds += 'E';
            else if (auto* lock = ThisPanelItems_Cells::Content<ThisPanelItem_Locekd>(cell.Get()))
                kinds += lock->priceType == Money::Prices::cans ? 'C' : 'T';
            else kinds += '?';
        }
        return kinds;
    }
    std::vector<int> LockPrices(int tab) const {
        std::vector<int> prices;
        for (const Inventory::Cell& cell : inventory->Cells(tab))
            if (cell.kind == Inventory::Kind::locked) prices.push_back(cell.lock.priceValue);
        return prices;
    }
    // The item the inventory holds, while ItemAt gives the drawing of the same cell; a test that
    // checks both sees whether the panel followed.
    std::shared_ptr<DataItem> ItemIn(int tab, int cell) const {
        return inventory->Cells(tab)[static_cast<std::size_t>(cell)].item;
    }
    // Null when the cell draws something other than an item.
    ThisPanelItem_Selected* ItemAt(int tab, int cell) const {
        return ThisPanelItems_Cells::Content<ThisPanelItem_Selected>(panel->panelCellItems[tab]->cells[static_cast<std::size_t>(cell)].Get());
    }
    const ItemList& Loot() const { return inventory->loot.Items(); }
    template <class Kind>
    Kind* At(int tab, int cell) const {
        return ThisPanelItems_Cells::Content<Kind>(panel->panelCellItems[tab]->cells[static_cast<std::size_t>(cell)].Get());
    }
    // The six cans locks of a tab cost 100 + 250 + 500 + 1000 + 2000 + 4000 = 7850 together, well
    // within the million given. Token locks stay.
    void UnlockAllForCans(int tab) {
        income->currentCans = 1'000'000;
        for (ThisPanelItem_Locekd* lock : panel->panelCellItems[tab]->GetLockedCells())
            if (lock->priceType == Money::Prices::cans) panel->BuySlotByCans(*lock);
        headless.Step();
    }
    void Save() {
        // Losing focus is what makes the game save; focus is given back so that the test can go
        // on.
        world().SendFocus(false);
        ASSERT_TRUE(platform::Files::Exists(SaveFile::Path()));
        world().SendFocus(true);
    }
    ThisHuman& ShelterHobo() {
        // Takes the first hobo of the queue, which must not be empty, and lets one frame pass
        // after his move.
        ThisHuman& hobo = *queue->queue()[0].human->GetComponent<ThisHuman>();
        Whereabouts::ToRoom(hobo, nullptr, humans);
        headless.Step();
        return hobo;
    }

    // Pointers into the running scene, not owned here and set by Find.
    Inventory* inventory = nullptr;
    ThisPanelItems* panel = nullptr;
    ThisPanel_ScrollItems* loot = nullptr;
    FactoryItems* factory = nullptr;
};

TEST_F(InventoryTest, ANewGameHasOneEmptyCellAndElevenLocksInTableOrderUntilTheFirstSort) {
    for (int t = 0; t < Inventory::TABS_COUNT; ++t) {
        SCOPED_TRACE(t);
        // One free cell, then the locks as the table lists them; the prices below match letter by
        // letter: C 100, C 250, T 1, C 500, T 2 and so on.
        EXPECT_EQ(Layout(t), "ECCTCTCTCTCT");
        EXPECT_EQ(Drawn(t), Layout(t));
        EXPECT_EQ(LockPrices(t), (std::vector<int>{100, 250, 1, 500, 2, 1000, 3, 2000, 4, 4000, 5}));
    }
    inventory->SortAllCellsInItemsTab(1);
    // The sort gathers the cans locks before the token locks, with prices rising in each group.
    EXPECT_EQ(Layout(1), "ECCCCCCTTTTT");
    EXPECT_EQ(Drawn(1), Layout(1));
    EXPECT_EQ(LockPrices(1), (std::vector<int>{100, 250, 500, 1000, 2000, 4000, 1, 2, 3, 4, 5}));
}

TEST_F(InventoryTest, SortingPutsItemsInTheirOrderThenEmptyCellsThenLocks) {
    UnlockAllForCans(0);  // six cans cells become empty: the tab reads E + 6 E + 5 T, sorted
    EXPECT_EQ(Layout(0), "EEEEEEETTTTT");
    const auto a = factory->ItemCreate(ItemRarity::common, ItemType::hat);
    const auto b = factory->ItemCreate(ItemRarity::rare, ItemType::hat);
    int added = 0;
    // The callback counts through a reference, so added is declared first and outlives the
    // subscription.
    auto counted = Inventory::ItemAdded.Subscribe([&] { ++added; });
    ASSERT_TRUE(inventory->TryAddItem(a, true));
    // With false the item goes in without raising ItemAdded.
    ASSERT_TRUE(inventory->TryAddItem(b, false));
    EXPECT_EQ(added, 1) << "only a new item counts as added";
    // Selling the first leaves a gap that the sort closes behind the second.
    EXPECT_EQ(inventory->ItemSell(a), std::optional<int>(a->slotPrice));
    EXPECT_EQ(inventory->ItemSell(a), std::nullopt) << "sold once";
    EXPECT_EQ(Layout(0), "IEEEEEETTTTT");
    EXPECT_EQ(ItemIn(0, 0), b);
    EXPECT_EQ(ItemAt(0, 0)->dataItem, b);
    EXPECT_EQ(Drawn(0), Layout(0));
    EXPECT_EQ(inventory->GetHighestItemRarity(0), static_cast<int>(ItemRarity::rare));
    // 0 is also the number of common, so the result alone does not tell an empty tab from one with
    // common items.
    EXPECT_EQ(inventory->GetHighestItemRarity(2), 0) << "a tab without items";
}

TEST_F(InventoryTest, ASortMovesTheDrawingsOfTheCellsItKeepsAndMakesOnlyTheNewOnes) {
    UnlockAllForCans(0);
    const auto a = factory->ItemCreate(ItemRarity::common, ItemType::hat);
    const auto b = factory->ItemCreate(ItemRarity::epic, ItemType::hat);
    ASSERT_TRUE(inventory->TryAddItem(a, true));
    ASSERT_TRUE(inventory->TryAddItem(b, true));
    // The addresses of two drawings are kept: b's moves from cell 1 to cell 0 when a is sold, and
    // the last lock stays at 11. Equal addresses afterwards show that the drawings were reused and
    // not built anew.
    ThisPanelItem_Selected* drawingOfB = ItemAt(0, 1);
    ThisPanelItem_Locekd* lastLock = At<ThisPanelItem_Locekd>(0, 11);
    ASSERT_TRUE(drawingOfB && lastLock);
    ASSERT_EQ(drawingOfB->dataItem, b);
    ASSERT_TRUE(inventory->ItemSell(a));
    EXPECT_EQ(Layout(0), "IEEEEEETTTTT");
    EXPECT_EQ(Drawn(0), Layout(0)) << "one drawing a cell";
    EXPECT_EQ(ItemAt(0, 0), drawingOfB) << "the second item's drawing moved with it";
    EXPECT_EQ(At<ThisPanelItem_Locekd>(0, 11), lastLock) << "a cell that did not change keeps its drawing";
}

TEST_F(InventoryTest, TwoFlightsIntoOneTabLandInTwoCellsAndAThirdWaitsInTheLoot) {
    // Two free jacket cells: the first and one unlocked for cans.
    income->currentCans = 1000;
    // The first lock costs 100 of the 1000 cans, which leaves exactly two free cells for three
    // jackets.
    panel->BuySlotByCans(*panel->panelCellItems[1]->GetLockedCells()[0]);
    ASSERT_EQ(Layout(1).substr(0, 2), "EE");
    panel->PanelOpen();
    panel->Tab_Loot_Show();
    for (int i = 0; i < 3; ++i) inventory->loot.Add(factory->ItemCreate(ItemRarity::uncommon, ItemType::jacket));
    const auto first = Loot()[0], second = Loot()[1], third = Loot()[2];
    // Collected in one frame, before any picture has landed.
    loot->CollectLoot();
    // No frame passes between the calls, so each must already see the cell that the one before it
    // took, or two items would land in one cell.
    loot->CollectLoot();
    loot->CollectLoot();
    EXPECT_EQ(ItemIn(1, 0), first);
    EXPECT_EQ(ItemIn(1, 1), second);
    EXPECT_EQ(ItemAt(1, 0)->dataItem, first);
    EXPECT_EQ(ItemAt(1, 1)->dataItem, second);
    ASSERT_EQ(Loot().size(), 1u) << "the tab is full: the third stays first in the loot";
    EXPECT_EQ(Loot()[0], third);
    headless.StepFrames(40);  // the flights end; nothing moves
    EXPECT_EQ(ItemAt(1, 0)->dataItem, first);
    EXPECT_EQ(ItemAt(1, 1)->dataItem, second);
}

TEST_F(InventoryTest, TheLootListShowsAtLeastFourCellsAndItsCount) {
    loot->ShowLoot();
    EXPECT_EQ(loot->content->transform().ChildCount(), 4);
    EXPECT_EQ(loot->textLootCount->GetText(), "0");
    EXPECT_FALSE(loot->lootInfoOnUI->IsActiveSelf());
    int added = 0;
    auto counted = LootList::ItemAdded.Subscribe([&] { ++added; });
    for (int i = 0; i < 2; ++i) inventory->loot.Add(factory->ItemCreate(ItemRarity::rare));
    EXPECT_EQ(added, 2);
    EXPECT_TRUE(loot->lootInfoOnUI->IsActiveSelf()) << "the badge shows that loot waits";
    loot->ShowLoot();
    // Two items still show four cells and six items show six: the count of cells is the larger of
    // four and the loot.
    EXPECT_EQ(loot->content->transform().ChildCount(), 4);
    EXPECT_EQ(loot->textLootCount->GetText(), "2");
    for (int i = 0; i < 4; ++i) inventory->loot.Add(factory->ItemCreate(ItemRarity::rare));
    loot->ShowLoot();
    EXPECT_EQ(loot->content->transform().ChildCount(), 6);
    panel->PanelOpen();
    panel->Tab_Loot_Show();
    EXPECT_FALSE(loot->lootInfoOnUI->IsActiveSelf()) << "opening the loot tab hides the badge";
    EXPECT_TRUE(panel->containerLoot->IsActiveSelf());
    EXPECT_FALSE(panel->containerMain->IsActiveSelf());
    panel->TabShow(2);
    EXPECT_FALSE(panel->containerLoot->IsActiveSelf());
    EXPECT_TRUE(panel->containerMain->IsActiveSelf());
}

TEST_F(InventoryTest, ADoubleSellInTheInfoPopupPaysOnceAndASaveRightAfterKeepsIt) {
    inventory->loot.Add(factory->ItemCreate(ItemRarity::epic, ItemType::trousers));
    inventory->loot.Add(factory->ItemCreate(ItemRarity::common, ItemType::hat));
    loot->ShowLoot();
    auto* cell = loot->content->transform().GetChild(0)->gameObject().GetComponent<ThisPanelItem_Selected>();
    ASSERT_NE(cell, nullptr);
    // The balance before the sale; an epic item sells for 50 * (3 + 1) = 200.
    const int cans = income->currentCans;
    cell->button->onClick.Invoke();  // opens the info popup
    ThisPanelItemInfo* info = loot->panelItemsInfo.Get();
    ASSERT_TRUE(info->IsShown());
    info->buttonSell->onClick.Invoke();
    // The popup has not finished closing, so its button still answers; the second call must
    // neither pay nor take the hat that has moved up to first place.
    info->buttonSell->onClick.Invoke();  // while it closes
    EXPECT_EQ(income->currentCans, cans + 200) << "paid once, at once";
    ASSERT_EQ(Loot().size(), 1u);
    EXPECT_EQ(Loot()[0]->slotType, ItemType::hat);
    Save();
    RestartAndFind();
    EXPECT_EQ(income->currentCans, cans + 200);
    ASSERT_EQ(Loot().size(), 1u);
    EXPECT_EQ(Loot()[0]->slotType, ItemType::hat);
}

TEST_F(InventoryTest, ASaveRightAfterAMoveAndAnUnlockKeepsTheWholeLayout) {
    inventory->loot.Add(factory->ItemCreate(ItemRarity::legendary, ItemType::hat));
    const std::string name = Loot()[0]->Name();
    panel->PanelOpen();
    panel->Tab_Loot_Show();
    loot->CollectLoot();  // its picture is still flying when the game saves
    income->currentCans = 300;
    // After the sort cell 1 is the 100 cans lock; buying it leaves 200 of the 300.
    inventory->SortAllCellsInItemsTab(2);
    panel->selectedTabIndex = 2;
    panel->BuySlotByCans(*At<ThisPanelItem_Locekd>(2, 1));
    // The last lock of a sorted tab is the one for five tokens.
    ThisPanelItem_Locekd& tokens = *panel->panelCellItems[2]->GetLockedCells().back();
    ASSERT_EQ(tokens.priceType, Money::Prices::tokens);
    panel->BuyItemSlotApply(tokens);  // one of five payments
    EXPECT_EQ(tokens.adsVatched, 1) << "the lock's drawing shows the payment";
    inventory->SortAllCellsInItemsTab(0);  // as the load sorts every tab
    // Taken after the sort, since a load sorts too: an unsorted layout would differ after the
    // restart without anything being lost.
    const std::string hats = Layout(0), trousers = Layout(2);
    Save();
    RestartAndFind();
    EXPECT_EQ(Layout(0), hats);
    EXPECT_EQ(Layout(2), trousers);
    EXPECT_EQ(Drawn(0), hats);
    EXPECT_EQ(Drawn(2), trousers);
    ASSERT_NE(ItemAt(0, 0), nullptr);
    EXPECT_EQ(ItemAt(0, 0)->slotName, name);
    // Checked in the cell and in its drawing, since both must show the payment after a load.
    EXPECT_EQ(inventory->Cells(2).back().lock.adsVatched, 1) << "the payments made are kept";
    EXPECT_EQ(panel->panelCellItems[2]->GetLockedCells().back()->adsVatched, 1);
    EXPECT_TRUE(Loot().empty());
}

TEST_F(InventoryTest, LockedCellsUnlockForCansOnlyWhenPaidAndForTokensAfterEachPayment) {
    panel->PanelOpen();
    ThisPanelItem_Locekd& cans = *At<ThisPanelItem_Locekd>(0, 1);
    ASSERT_EQ(cans.priceValue, 100);
    income->currentCans = 99;
    panel->ShowPanelSlotLocked(cans);
    EXPECT_FALSE(panel->panelSlotLocked->buttonUnlock->IsInteractable());
    panel->BuySlotByCans(cans);  // a tap the button would not let through: checked again
    EXPECT_EQ(income->currentCans, 99);
    EXPECT_EQ(Layout(0), "ECCTCTCTCTCT");
    income->currentCans = 150;
    panel->ShowPanelSlotLocked(cans);
    ASSERT_TRUE(panel->panelSlotLocked->buttonUnlock->IsInteractable());
    panel->panelSlotLocked->buttonUnlock->onClick.Invoke();
    EXPECT_EQ(income->currentCans, 50);
    // 150 - 100 leaves 50, and the purchase sorts the tab: two empty cells, five cans locks, five
    // token locks.
    EXPECT_EQ(Layout(0), "EECCCCCTTTTT");

    // Two tokens, one payment each.
    ThisPanelItem_Locekd* two = nullptr;
    // The lock is found by price since the sort has moved the locks.
    for (ThisPanelItem_Locekd* lock : panel->panelCellItems[0]->GetLockedCells())
        if (lock->priceType == Money::Prices::tokens && lock->priceValue == 2) two = lock;
    ASSERT_NE(two, nullptr);
    // currentTokens with an argument sets the balance, without one reads it.
    income->currentTokens(5);
    panel->ShowPanelSlotLocked(*two);
    ThisButtonAdd& add = *panel->panelSlotLocked->buttonAdd;
    EXPECT_EQ(add.buttonTextSet, "UNLOCK  0/2 <sprite=1>");
    add.button->onClick.Invoke();
    EXPECT_EQ(income->currentTokens(), 4);
    EXPECT_EQ(two->adsVatched, 1);
    EXPECT_EQ(add.buttonTextSet, "UNLOCK  1/2 <sprite=1>");
    add.button->onClick.Invoke();
    EXPECT_EQ(income->currentTokens(), 3);
    // The second payment meets the price of 2, and the lock becomes an empty cell: three E, five
    // C, four T. The pointer to the lock's drawing is not read after this.
    EXPECT_EQ(Layout(0), "EEECCCCCTTTT");
}

TEST_F(InventoryTest, AHoboPutsAnItemOnFromHisCardSwapsItAndTakesItOff) {
    ThisHuman& hobo = ShelterHobo();
    ThisPanelHoboStats& card = *Static_Panels::s_hoboCard.Get();
    card.ShowPanel(hobo.gameObject());
    income->currentCans = 1000;
    // A second free cell, so that both hats fit: common in cell 0, rare in cell 1.
    panel->BuySlotByCans(*At<ThisPanelItem_Locekd>(0, 1));
    const auto common = factory->ItemCreate(ItemRarity::common, ItemType::hat);
    const auto rare = factory->ItemCreate(ItemRarity::rare, ItemType::hat);
    ASSERT_TRUE(inventory->TryAddItem(common, true));
    ASSERT_TRUE(inventory->TryAddItem(rare, true));

    // From the HUD nothing can be put on.
    panel->PanelOpen();
    panel->ShowPanelSlotSelected(*ItemAt(0, 0));
    EXPECT_FALSE(panel->panelSlotSelected->buttonEquip->IsInteractable());
    panel->PanelClose();
    headless.StepFrames(30);

    int equipped = 0;
    auto counted = Inventory::ItemEquipped.Subscribe([&] { ++equipped; });
    card.slots[0]->button->onClick.Invoke();  // the card's hat slot opens the hats tab for him
    ASSERT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->selectedTabIndex, 0);
    panel->ShowPanelSlotSelected(*ItemAt(0, 0));
    ASSERT_TRUE(panel->panelSlotSelected->buttonEquip->IsInteractable());
    panel->panelSlotSelected->buttonEquip->onClick.Invoke();
    EXPECT_EQ(hobo.itemsWear()[0], common);
    EXPECT_EQ(Layout(0).substr(0, 2), "IE") << "no hat was worn: the cell is left empty, sorted behind";
    // 0 is common's number, not a sign of an empty slot.
    EXPECT_EQ(card.slots[0]->currentItemRarity, 0);
    EXPECT_TRUE(card.slots[0]->IsInInventoryBetterItem()) << "the rare hat waits in the inventory";

    // The sort has moved the rare hat to cell 0.
    panel->ShowPanelSlotSelected(*ItemAt(0, 0));
    panel->panelSlotSelected->buttonEquip->onClick.Invoke();
    EXPECT_EQ(hobo.itemsWear()[0], rare);
    EXPECT_EQ(ItemIn(0, 0), common) << "a swap: the common hat takes the rare one's cell";
    EXPECT_EQ(ItemAt(0, 0)->dataItem, common);
    EXPECT_EQ(equipped, 2);
    EXPECT_EQ(panel->panelSlotSelected->textName->GetText().find("(EQUIPED)") != std::string::npos, true);

    // The worn hat needs a free cell to go back to: the one emptied by the first equip is still
    // there, so the tab then reads two items.
    panel->panelSlotSelected->buttonUnequip->onClick.Invoke();
    EXPECT_EQ(hobo.itemsWear()[0], nullptr);
    EXPECT_EQ(Layout(0).substr(0, 2), "II");
    EXPECT_EQ(Drawn(0), Layout(0));
    EXPECT_EQ(equipped, 2) << "taking off is no equip";
    EXPECT_FALSE(inventory->ItemWearUndo(hobo, rare)) << "only what he wears comes off";
    EXPECT_FALSE(inventory->ItemWear(hobo, factory->ItemCreate(ItemRarity::epic, ItemType::hat)))
        << "only what the inventory holds goes on";
    EXPECT_EQ(hobo.itemsWear()[0], nullptr);
}

TEST_F(InventoryTest, SellingTheWornItemPaysItsPriceAtOnce) {
    ThisHuman& hobo = ShelterHobo();
    ThisPanelHoboStats& card = *Static_Panels::s_hoboCard.Get();
    card.ShowPanel(hobo.gameObject());
    // Put on the hobo directly, without passing through the inventory, so the sale concerns only
    // what he wears.
    hobo.ItemWear(ItemType::jacket, factory->ItemCreate(ItemRarity::epic, ItemType::jacket));
    panel->HumanShowItem(1, card);
    const int cans = income->currentCans;
    panel->panelSlotSelected->buttonSellEquiped->onClick.Invoke();
    EXPECT_EQ(hobo.itemsWear()[1], nullptr);
    // An epic item pays 200; the second click below finds the slot empty and adds nothing.
    EXPECT_EQ(income->currentCans, cans + 200);
    panel->panelSlotSelected->buttonSellEquiped->onClick.Invoke();  // nothing worn any more
    EXPECT_EQ(income->currentCans, cans + 200);
}

// A damaged layout never loads half: the whole inventory starts as in a new game.
TEST_F(InventoryTest, DamagedInventorySavesFallBackToTheNewGameLayout) {
    const auto hat = factory->ItemCreate(ItemRarity::rare, ItemType::hat);
    struct Damage {
        const char* what;
        std::function<void(DataItems&)> damage;
    };
    // Each tab must add up to twelve cells: one empty and eleven locks in a new game. Two empty
    // cells make thirteen, while the jacket case takes the empty cell away so the sum stays right
    // and only the type is wrong.
    const std::vector<Damage> damages{
        {"thirteen cells", [&](DataItems& d) { d.tabsWithEmptySlots[0] = 2; }},
        {"thirteen items", [&](DataItems& d) { d.tabsWithSelectedSlots[0].assign(13, hat); d.tabsWithEmptySlots[0] = 0; d.tabsWithLockedSlots[0].clear(); }},
        {"an unknown price type", [&](DataItems& d) { d.tabsWithLockedSlots[1][0].priceType = static_cast<Money::Prices>(7); }},
        {"a price of nothing", [&](DataItems& d) { d.tabsWithLockedSlots[2][3].priceValue = 0; }},
        {"a jacket among hats", [&](DataItems& d) {
             auto jacket = factory->ItemCreate(ItemRarity::rare, ItemType::jacket);
             d.tabsWithSelectedSlots[0] = {jacket};
             d.tabsWithEmptySlots[0] = 0;
         }},
        {"two tabs", [&](DataItems& d) { d.tabsWithEmptySlots.pop_back(); }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // Taken afresh in each round; the fallback of the round before has put the new game layout
        // back, so the damages do not add up.
        DataItems data = inventory->ItemsData();
        damage.damage(data);
        // Clears the log so that the single error counted below comes from this rebuild.
        headless.log().Clear();
        inventory->RebuildItems(data);
        for (int t = 0; t < Inventory::TABS_COUNT; ++t) {
            // The fallback is sorted, unlike the table order a new game starts with.
            EXPECT_EQ(Layout(t), "ECCCCCCTTTTT");
            EXPECT_EQ(Drawn(t), Layout(t));
        }
        EXPECT_EQ(Errors().size(), 1u);
    }
    // A good layout with a mended item loads as saved.
    DataItems data = inventory->ItemsData();
    auto odd = factory->ItemCreate(ItemRarity::rare, ItemType::hat);
    odd->slotBackColorHex = "zz";
    data.tabsWithSelectedSlots[0] = {odd};
    // The item takes the place of the one empty cell, which keeps the tab at twelve.
    data.tabsWithEmptySlots[0] = 0;
    inventory->RebuildItems(data);
    EXPECT_EQ(Layout(0), "ICCCCCCTTTTT");
    EXPECT_EQ(Drawn(0), Layout(0));
    // Rare is number 2, and a colour that cannot be read is replaced by the colour of the rarity.
    EXPECT_EQ(ItemIn(0, 0)->slotBackColorHex, Conversion::ConvertColorToHex(factory->colorRarity[2]));
}

TEST_F(InventoryTest, TheTabsShowTheirOwnGridAndABadIndexIsRefused) {
    panel->PanelOpen();
    for (int t = 0; t < Inventory::TABS_COUNT; ++t) {
        panel->TabShow(t);
        for (int other = 0; other < Inventory::TABS_COUNT; ++other)
            EXPECT_EQ(panel->panelCellItems[other]->gameObject().IsActiveSelf(), other == t);
    }
    // The loop ended on tab 2, so its name is the one left standing.
    EXPECT_EQ(panel->tabName->GetText(), "TROUSERS");
    // Tabs run from 0 to 2; the indexes just outside both ends throw.
    EXPECT_THROW(panel->TabShow(3), std::out_of_range);
    EXPECT_THROW(panel->TabShowWithLoot(-1), std::out_of_range);
}

}  // namespace
