#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/widgets/PanelCloser.h"
#include "hobos/DataItem.h"
#include "hobos/DataItems.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/events/Hook.h"
#include "platform/render/Sprite.h"

class ContentDataTable;
class FactoryItems;
class ManagerCamera;
class ThisHuman;
class ThisPanelHoboStats;
class ThisPanelItem_Empty;
class ThisPanelItem_Locekd;
class ThisPanelItem_Selected;
class ThisPanelItems_Cells;
class ThisPanelSlot_Locked;
class ThisPanelSlot_Selected;
class ThisPanel_ScrollItems;
class ThisTabItem;
class UIAppearEffectBase;
namespace platform::ui {
class Text;
}

// The inventory: three tabs (hats, jackets, trousers) of twelve cells, each an item, an empty
// cell or a locked one, and the loot list on a fourth tab. Items are sold, put on the hobo whose
// card opened the panel, and taken off him; locked cells are unlocked for cans or for a number of
// token-or-video payments. The layout is saved whole.
class ThisPanelItems : public platform::Component {
public:
    static constexpr int TABS_COUNT = 3;
    static constexpr int ITEMS_COUNT = 12;
    static constexpr float SELECTED_SCALE = 1.45f;
    static constexpr int STATS_COUNT = 5;
    static constexpr float FLY_TIME = 0.35f;
    static constexpr float SELL_FLIGHT = 1;

    static inline platform::Hook<> ItemEquipped;
    static inline platform::Hook<> ItemAdded;

    // Editor-set.
    std::array<platform::Ref<ThisPanelItems_Cells>, TABS_COUNT> panelCellItems;
    std::array<platform::Ref<ThisTabItem>, TABS_COUNT> tabTop;
    platform::Ref<platform::ui::Text> tabName;
    platform::Ref<platform::GameObject> containerPanelMain;
    platform::Ref<platform::GameObject> panelMain;
    platform::Ref<ThisTabItem> tabRightLoot;
    platform::Ref<platform::GameObject> containerMain, containerLoot;
    platform::Ref<ThisPanel_ScrollItems> panelScroolItems;
    platform::Ref<platform::GameObject> lootInfoOnUI;
    platform::Ref<ThisPanelSlot_Selected> panelSlotSelected;
    platform::Ref<ThisPanelSlot_Locked> panelSlotLocked;
    platform::Ref<platform::GameObject> panelSlotEmpty;
    std::string templateItem, templateEmpty, templateLocked, templateFly;
    platform::Ref<platform::GameObject> canvasUI;  // parent of flying icons
    std::vector<std::shared_ptr<const platform::Sprite>> spritesBackroundLocked, spritesPriceTypes;
    const ContentDataTable* lockedItemsData = nullptr;
    platform::Ref<FactoryItems> factoryItems;  // mends saved items
    platform::Ref<UIAppearEffectBase> m_dissapearEffect;

    int selectedTabIndex = 0;
    platform::Ref<ThisPanelHoboStats> selectedHumanPanel;  // null when opened from the HUD

    // Fails naming the row or cell: eleven rows "lock_0".."lock_10", a known price type, a price of 1 or more.
    static void ValidateLockedItems(const ContentDataTable& table);
    // The new-game layout: per tab one empty cell and eleven locked cells in table order.
    void Init();

    bool IsShown() const { return gameObject().IsActiveSelf(); }
    bool IsClosing() const { return closer.IsClosing(); }
    void PanelOpen();
    void HumanShowItem(int tabIndex, ThisPanelHoboStats& card);
    void PanelClose();
    void BackClick() { PanelClose(); }

    void TabShow(int tabIndex);
    void TabShowWithLoot(int index);
    void Tab_Loot_Show();
    void Tab_Loot_Hide();

    void ShowPanelSlotSelected(ThisPanelItem_Selected& slot);
    void ShowPanelSlotSelectedItemEquiped(const std::shared_ptr<DataItem>& item);
    void ShowPanelSlotEmpty(ThisPanelItem_Empty& slot);
    void ShowPanelSlotLocked(ThisPanelItem_Locekd& cell);
    void UnselectSelectedSlot();
    void SetUpPanelSlotEmptyOrEquipedItem();
    platform::GameObject* selectedSlot() const { return _selectedSlot.Get(); }

    // Into the first empty cell of the item's tab, at once. With fromPlace its picture flies there
    // from that object and a full tab shakes its locks. newItem raises ItemAdded.
    bool TryAddItem(std::shared_ptr<DataItem> item, bool newItem, platform::GameObject* fromPlace);
    int GetHighestItemRarity(int indexTab) const;
    void SortAllCellsInItemsTab(int tab);

    void ItemSell(ThisPanelItem_Selected& slot);
    void ItemWear(ThisPanelItem_Selected& slot);
    void ItemWearUndo(const std::shared_ptr<DataItem>& item);
    void ItemSellEquiped();

    void SetSlotAvaliableForBuy(ThisPanelItem_Locekd& cell);
    void BuySlotByCans(ThisPanelItem_Locekd& cell);
    // One token-or-video payment made for the cell.
    void BuyItemSlotApply(ThisPanelItem_Locekd& cell);
    void UnlockSlot(ThisPanelItem_Locekd& cell);

    // The layout as saved, cells in grid order.
    DataItems ItemsData() const;
    // A saved layout that does not fit (a tab not of twelve cells, a price type or price that is no
    // price, an item that is none) gives the new-game layout instead, with a log line; never half.
    void RebuildItemsPanel(const DataItems& itemsData);

private:
    void SetSelectedSlot(platform::GameObject* cell);
    platform::GameObject& Replace(platform::GameObject& cell, const std::string& templateName);
    void AddEmptySlot(platform::GameObject& cell);
    void AddSelectedSlot(platform::GameObject& cell, std::shared_ptr<DataItem> item);
    void AddLockedSlot(platform::GameObject& cell, const DataLocked& data);
    void ClearAllCells();
    void PanelItemsShow(int tabIndex);
    void TabSelect(int indexTab);
    void HeaderOrder(int tab);
    // Shows one detail area; a selection also brings the grid page back.
    void ShowDetail(platform::GameObject* detail, bool gridPage = true);
    void ShowItemDetail(const DataItem& item, const std::string& name);
    void SetUpTokensButtonUsage(ThisPanelItem_Locekd& cell);
    void AnimationAddItemFail(int tab);
    void ClothChangedUpdateHuman(ThisHuman& hobo);
    void PanelCloseAction();
    ThisHuman* SelectedHuman() const;
    platform::GameObject* CellOf(const platform::Component& content) const;
    // The panel's buttons act only while it is shown and not closing.
    bool Answerable() const { return IsShown() && !IsClosing(); }

    platform::Ref<platform::GameObject> _selectedSlot;
    platform::Ref<ManagerCamera> _managerCamera;
    PanelCloser closer;
};
