/*
 * Shows one item of a list in a popup and sells it on request. PanelOpen stores the item and two
 * callbacks: take removes the item from its list, and action runs after a sale. SellItem relies on
 * that order, paying out after take has agreed and then letting the opener redraw before the popup
 * closes.
 */
#include "hobos/ThisPanelItemInfo.h"

#include <string>

#include "framework/registries/Static_Managers.h"
#include "hobos/ThisPanelItemCells.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shelter/ManagerResource.h"

void ThisPanelItemInfo::OnCreate() {
    ModalPopup::OnCreate();
    if (buttonClose) closeClick = buttonClose->onClick.Subscribe([this] { PanelClose(); });
    if (buttonSell) sellClick = buttonSell->onClick.Subscribe([this] { SellItem(); });
}

void ThisPanelItemInfo::PanelOpen(const ThisPanelItem_Selected& slot, Take takeFromList, std::function<void()> afterSale) {
    // A cell without an item opens nothing and leaves the callbacks of the earlier opening in
    // place.
    if (!slot.dataItem) return;
    action = std::move(afterSale);
    take = std::move(takeFromList);
    selectedItem = slot.dataItem;
    SetUpPanel(slot);
    Show();
}

void ThisPanelItemInfo::SetUpPanel(const ThisPanelItem_Selected& slot) {
    if (textItemName) textItemName->SetText(slot.slotName);
    if (slot.dataItem) ThisPanelItem_Selected::ShowItem(*slot.dataItem, imageItem.Get(), imageBack.Get());
    for (int s = 0; s < STATS_COUNT; ++s) {
        const auto it = slot.slotStats.find(static_cast<People::Stats>(s));
        // A stat the item lacks reads as 0, so its row shows an empty slider and 0/10 instead of
        // the previous item's points.
        const int points = it != slot.slotStats.end() ? it->second : 0;
        // Set without notice, so that filling the slider does not count as a player's change.
        if (sliderStat[s]) sliderStat[s]->SetValueWithoutNotify(static_cast<float>(points));
        if (textStat[s]) textStat[s]->SetText(std::to_string(points) + "/10");
    }
}

void ThisPanelItemInfo::SellItem() {
    if (!Answerable() || !selectedItem || !take) return;
    // Sold only while it is still in its list: a list changed meanwhile pays nothing.
    if (!take(selectedItem)) {
        PanelClose();
        return;
    }
    if (ManagerResource* resource = Static_Managers::ManagerResource()) {
        const platform::Vector3 from = buttonSell ? buttonSell->transform().GetPosition() : platform::Vector3{};
        resource->CollectCansUIFromCanvas(from, selectedItem->slotPrice, SELL_FLIGHT);
    }
    // Dropped after its price has been read and before the callback runs; from here the check at
    // the top turns further taps away.
    selectedItem.reset();
    if (action) action();
    PanelClose();
}
