/*
 * Draws the waiting loot as a list of cells and moves the oldest find into the inventory. ShowLoot
 * rebuilds the whole list: it clears the content, makes a cell per item and then pads with empty
 * cells. The loot's Changed event redraws the badge but not the cells, so CollectLoot calls
 * ShowLoot itself and the info popup gets it as a callback.
 */
#include "hobos/ThisPanel_ScrollItems.h"

#include <memory>
#include <stdexcept>

#include "hobos/Inventory.h"
#include "hobos/ThisPanelItemCells.h"
#include "hobos/ThisPanelItemInfo.h"
#include "hobos/ThisPanelItems.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void ThisPanel_ScrollItems::Init() {
    if (!inventory) throw std::runtime_error("The loot list's page has no inventory.");
    lootChanged = inventory->loot.Changed.Subscribe([this] { DrawBadge(); });
    // Drawn once by hand, since loot that already waits would otherwise not show until the next
    // change.
    DrawBadge();
}

void ThisPanel_ScrollItems::DrawBadge() {
    if (!inventory) return;
    // The badge hangs on the loot's mark, not on the count, so it can be hidden while items still
    // wait.
    if (lootInfoOnUI) lootInfoOnUI->SetActive(inventory->loot.Marked());
    if (textLootCount) textLootCount->SetText(std::to_string(inventory->loot.Items().size()));
}

void ThisPanel_ScrollItems::ShowLoot() {
    ClearAll();
    SetUpItems();
    SetUpItemsEmpty();
}

void ThisPanel_ScrollItems::ClearAll() {
    if (content) DestroyChildrenNow(content->transform());
}

void ThisPanel_ScrollItems::SetUpItems() {
    if (!content || !inventory) return;
    const ItemList& items = inventory->loot.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        platform::GameObject& cell = platform::World::Get().Instantiate(templateItem, &content->transform());
        platform::ui::RectTransform::Of(cell).SetSizeDelta({CELL_SIZE, CELL_SIZE});
        RotateElementToPlayer(cell);
        SetUpItemNumber(cell, static_cast<int>(i) + 1);
        auto* item = cell.GetComponent<ThisPanelItem_Selected>();
        if (!item) continue;
        item->SetUpItem(items[i]);
        if (item->button)
            item->tapAction = item->button->onClick.Subscribe([this, item] {
                if (!panelItemsInfo) return;
                // The sell callback carries its own reference to the inventory and answers false
                // once that reference is empty.
                const platform::Ref<Inventory> owner = inventory;
                panelItemsInfo->PanelOpen(
                    *item, [owner](const std::shared_ptr<DataItem>& sold) { return owner && owner->loot.Remove(sold); },
                    [this] { ShowLoot(); });
            });
    }
}

void ThisPanel_ScrollItems::SetUpItemsEmpty() {
    if (!content || !inventory) return;
    // Starts where the items end: with 1 item i runs from 1 to 3 and adds three empty cells, with
    // 4 or more it adds none.
    for (int i = static_cast<int>(inventory->loot.Items().size()); i < SHOW_ITEMS; ++i) {
        platform::GameObject& cell = platform::World::Get().Instantiate(templateEmpty, &content->transform());
        platform::ui::RectTransform::Of(cell).SetSizeDelta({CELL_SIZE, CELL_SIZE});
        RotateElementToPlayer(cell);
    }
}

void ThisPanel_ScrollItems::SetUpItemNumber(platform::GameObject& slot, int index) {
    if (templateNumber.empty()) return;
    platform::GameObject& label = platform::World::Get().Instantiate(templateNumber, &slot.transform());
    if (auto* text = label.GetComponentInChildren<platform::ui::Text>(true)) text->SetText(std::to_string(index));
}

void ThisPanel_ScrollItems::RotateElementToPlayer(platform::GameObject& element) const {
    // Takes the page's own turn off the element: on a page turned by 10 an unturned cell gets -10,
    // and the two cancel out.
    element.transform().localRotation -= transform().localRotation;
}

void ThisPanel_ScrollItems::CollectLoot() {
    if (!inventory || inventory->loot.Items().empty() || !panelItems) return;
    // Holds the item by a pointer of its own, because it is still needed after collecting has
    // taken it from the loot.
    const std::shared_ptr<DataItem> item = inventory->loot.Items().front();
    // The first child is the oldest find's cell; with nothing drawn the picture starts from the
    // page itself.
    const platform::GameObject& from = content && content->transform().ChildCount() > 0
                                           ? content->transform().GetChild(0)->gameObject()
                                           : gameObject();
    // The inventory holds the item from this moment; only its picture flies.
    if (!inventory->CollectLoot()) {
        panelItems->AnimationAddItemFail(static_cast<int>(item->slotType));
        return;
    }
    // Must come before ShowLoot, which destroys the cell that from refers to.
    panelItems->ShowItemArrival(item, from);
    ShowLoot();
}
