#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/widgets/PanelCloser.h"
#include "hobos/DataItem.h"
#include "hobos/Inventory.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"
#include "platform/render/Sprite.h"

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

// The inventory's panel: the three tabs of the inventory drawn as grids, the loot list on a fourth
// tab, and the detail area of the selected cell. It forwards the player's taps to the inventory
// and draws what comes of them; items are put on the hobo whose card opened the panel.
class ThisPanelItems : public platform::Component {
public:
    static constexpr float SELECTED_SCALE = 1.45f;
    static constexpr int STATS_COUNT = 5;
    static constexpr float FLY_TIME = 0.35f;
    static constexpr float SELL_FLIGHT = 1;

    // Editor-set.
    platform::Ref<Inventory> inventory;
    std::array<platform::Ref<ThisPanelItems_Cells>, Inventory::TABS_COUNT> panelCellItems;
    std::array<platform::Ref<ThisTabItem>, Inventory::TABS_COUNT> tabTop;
    platform::Ref<platform::ui::Text> tabName;
    platform::Ref<platform::GameObject> containerPanelMain;
    platform::Ref<platform::GameObject> panelMain;
    platform::Ref<ThisTabItem> tabRightLoot;
    platform::Ref<platform::GameObject> containerMain, containerLoot;
    platform::Ref<ThisPanel_ScrollItems> panelScroolItems;
    platform::Ref<ThisPanelSlot_Selected> panelSlotSelected;
    platform::Ref<ThisPanelSlot_Locked> panelSlotLocked;
    platform::Ref<platform::GameObject> panelSlotEmpty;
    std::string templateItem, templateEmpty, templateLocked, templateFly;
    platform::Ref<platform::GameObject> canvasUI;  // parent of flying icons
    std::vector<std::shared_ptr<const platform::Sprite>> spritesBackroundLocked, spritesPriceTypes;
    platform::Ref<UIAppearEffectBase> m_dissapearEffect;

    int selectedTabIndex = 0;
    platform::Ref<ThisPanelHoboStats> selectedHumanPanel;  // null when opened from the HUD

    // Draws the inventory as it stands and from then on as it changes.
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

    // The item is in its cell already: its tab is shown and its picture flies there from fromPlace.
    void ShowItemArrival(const std::shared_ptr<DataItem>& item, const platform::GameObject& fromPlace);
    // The item's tab is full: it is shown and its locks shake.
    void AnimationAddItemFail(int tab);

    void ItemSell(ThisPanelItem_Selected& slot);
    void ItemWear(ThisPanelItem_Selected& slot);
    void ItemWearUndo(const std::shared_ptr<DataItem>& item);
    void ItemSellEquiped();

    void SetSlotAvaliableForBuy(ThisPanelItem_Locekd& cell);
    void BuySlotByCans(ThisPanelItem_Locekd& cell);
    // One token-or-video payment made for the cell.
    void BuyItemSlotApply(ThisPanelItem_Locekd& cell);

private:
    void SetSelectedSlot(platform::GameObject* cell);
    // Each grid cell shows the inventory's cell in its place: a drawing whose cell only moved
    // moves with it, the rest are made anew.
    void DrawCells();
    void DrawTab(int tab);
    platform::Transform& MakeContent(platform::Transform& cell, const Inventory::Cell& content);
    void PanelItemsShow(int tabIndex);
    void TabSelect(int indexTab);
    void HeaderOrder(int tab);
    // Shows one detail area; a selection also brings the grid page back.
    void ShowDetail(platform::GameObject* detail, bool gridPage = true);
    void ShowItemDetail(const DataItem& item, const std::string& name);
    void SetUpTokensButtonUsage(ThisPanelItem_Locekd& cell);
    void ClothChangedUpdateHuman(ThisHuman& hobo);
    void PanelCloseAction();
    ThisHuman* SelectedHuman() const;
    // The panel's buttons act only while it is shown and not closing.
    bool Answerable() const { return IsShown() && !IsClosing(); }

    platform::Ref<platform::GameObject> _selectedSlot;
    platform::Ref<ManagerCamera> _managerCamera;
    PanelCloser closer;
    platform::Subscription inventoryChanged;
};
