#pragma once

#include <memory>

#include "hobos/DataItem.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"

namespace platform::ui {
class Button;
class Image;
}  // namespace platform::ui

// One worn-item slot of the hobo card: the item's picture on its rarity colour, or the empty
// picture of the slot's type, with the add icon while the slot can be used.
class ThisPanelHoboStats_Slot : public platform::Component {
public:
    static constexpr int NO_ITEM = -1;

    platform::Ref<platform::ui::Image> currentSpriteAddIcon;
    platform::Ref<platform::ui::Image> currentSpriteBack;
    platform::Ref<platform::ui::Image> currentSpriteItem;
    platform::Ref<platform::ui::Button> button;
    int slotIndex = 0;  // the item type of the slot
    int currentItemType = NO_ITEM;
    int currentItemRarity = NO_ITEM;
    // The slot's one tap action; replacing it ends the earlier one.
    platform::Subscription tapAction;

    bool intercatible() const { return _interactible; }
    void intercatible(bool value);

    // An empty or never generated item shows the empty slot.
    void SetSlotItem(const std::shared_ptr<DataItem>& item);
    void SetSlotEmpty();
    void SetSlotAddIcon();
    // The inventory holds an item of the slot's type rarer than the worn one.
    bool IsInInventoryBetterItem() const;

private:
    bool _interactible = false;
};
