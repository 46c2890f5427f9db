/*
 * Puts a worn item, or its absence, on the images of one slot of the hobo card. SetSlotItem hands
 * a missing or ungenerated item on to SetSlotEmpty, and both record type and rarity before they
 * end in SetSlotAddIcon. That last step compares the recorded rarity with the inventory, so the
 * icon reflects the moment of the call and needs another call after the inventory changes.
 */
#include "hobos/ThisPanelHoboStats_Slot.h"

#include <cstddef>

#include "framework/registries/Static_Managers.h"
#include "hobos/FactoryItems.h"
#include "hobos/Inventory.h"
#include "hobos/Static_Variables.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void ThisPanelHoboStats_Slot::intercatible(bool value) {
    _interactible = value;
    if (button) button->SetInteractable(value);
    SetSlotAddIcon();
}

void ThisPanelHoboStats_Slot::SetSlotItem(const std::shared_ptr<DataItem>& item) {
    if (!item || !item->dataInited) {
        SetSlotEmpty();
        return;
    }
    currentItemType = static_cast<int>(item->slotType);
    currentItemRarity = static_cast<int>(item->slotRarity);
    platform::Color back = platform::Color::White();
    // When the text does not parse as a colour, the back keeps the tint it had.
    if (currentSpriteBack && platform::Color::TryParseHtml(("#" + item->BackColorHex()).c_str(), back))
        currentSpriteBack->color = back;
    if (currentSpriteItem) currentSpriteItem->sprite = FactoryItems::LoadImageSmall(item->SpriteName());
    SetSlotAddIcon();
}

void ThisPanelHoboStats_Slot::SetSlotEmpty() {
    currentItemType = currentItemRarity = NO_ITEM;
    if (currentSpriteBack) {
        currentSpriteBack->sprite = Static_Variables::Published().back;
        currentSpriteBack->color = platform::Color::White();
    }
    if (currentSpriteItem) {
        const auto& pictures = Static_Variables::Published().item;
        // A negative slotIndex becomes a huge number here, so the range check below gives it no
        // picture instead of reading before the list.
        const auto index = static_cast<std::size_t>(slotIndex);
        currentSpriteItem->sprite = index < pictures.size() ? pictures[index] : nullptr;
    }
    SetSlotAddIcon();
}

bool ThisPanelHoboStats_Slot::IsInInventoryBetterItem() const {
    // A bare slot counts as having nothing to improve on, so it shows the plus even when the
    // inventory holds items for it.
    if (currentItemRarity == NO_ITEM) return false;
    const Inventory* inventory = Static_Managers::Inventory();
    // An equal rarity is not better: with 2 worn, a highest of 2 keeps the plus and 3 brings the
    // arrow.
    return inventory && inventory->GetHighestItemRarity(slotIndex) > currentItemRarity;
}

void ThisPanelHoboStats_Slot::SetSlotAddIcon() {
    if (!currentSpriteAddIcon) return;
    if (_interactible) {
        currentSpriteAddIcon->color = platform::Color::White();
        const Static_Variables::SlotPictures& pictures = Static_Variables::Published();
        currentSpriteAddIcon->sprite = IsInInventoryBetterItem() ? pictures.addArrow : pictures.addPlus;
    } else {
        currentSpriteAddIcon->color = platform::Color::Clear();
        currentSpriteAddIcon->sprite = nullptr;
    }
}
