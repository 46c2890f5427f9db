#include "hobos/ThisPanel_ScrollItems.h"

#include "hobos/ThisPanelItemCells.h"
#include "hobos/ThisPanelItemInfo.h"
#include "hobos/ThisPanelItems.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void ThisPanel_ScrollItems::AddLoot(std::shared_ptr<DataItem> item) {
    if (!item) return;
    itemLoot.push_back(std::move(item));
    ItemAdded.Invoke();
    if (lootInfoOnUI) lootInfoOnUI->SetActive(true);
    WriteCount();
}

void ThisPanel_ScrollItems::AddLoot(const std::vector<std::shared_ptr<DataItem>>& loot) {
    for (const auto& item : loot) AddLoot(item);
}

void ThisPanel_ScrollItems::WriteCount() {
    if (textLootCount) textLootCount->SetText(std::to_string(itemLoot.size()));
}

void ThisPanel_ScrollItems::ShowLoot() {
    ClearAll();
    SetUpItems();
    SetUpItemsEmpty();
    WriteCount();
}

void ThisPanel_ScrollItems::ClearAll() {
    if (content) DestroyChildrenNow(content->transform());
}

void ThisPanel_ScrollItems::SetUpItems() {
    if (!content) return;
    for (std::size_t i = 0; i < itemLoot.size(); ++i) {
        platform::GameObject& cell = platform::World::Get().Instantiate(templateItem, &content->transform());
        platform::ui::RectTransform::Of(cell).SetSizeDelta({CELL_SIZE, CELL_SIZE});
        RotateElementToPlayer(cell);
        SetUpItemNumber(cell, static_cast<int>(i) + 1);
        auto* item = cell.GetComponent<ThisPanelItem_Selected>();
        if (!item) continue;
        item->SetUpItem(itemLoot[i]);
        if (item->button)
            item->tapAction = item->button->onClick.Subscribe([this, item] {
                if (panelItemsInfo) panelItemsInfo->PanelOpen(*item, itemLoot, [this] { ShowLoot(); });
            });
    }
}

void ThisPanel_ScrollItems::SetUpItemsEmpty() {
    if (!content) return;
    for (int i = static_cast<int>(itemLoot.size()); i < SHOW_ITEMS; ++i) {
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
    element.transform().localRotation -= transform().localRotation;
}

void ThisPanel_ScrollItems::CollectLoot() {
    if (itemLoot.empty() || !panelItems) return;
    platform::GameObject* from = content && content->transform().ChildCount() > 0
                                     ? &content->transform().GetChild(0)->gameObject()
                                     : &gameObject();
    // The inventory holds the item from this moment; only its picture flies.
    if (!panelItems->TryAddItem(itemLoot.front(), false, from)) return;
    itemLoot.erase(itemLoot.begin());
    ShowLoot();
}
