#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hobos/Money.h"
#include "hobos/DataItem.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"
#include "platform/render/Sprite.h"

struct DataLocked;
namespace platform::ui {
class Button;
class Image;
}  // namespace platform::ui

// The three kinds of an inventory cell, the grid that holds them, and the icon that flies into one.
// In the inventory's grid a cell's cellId is the id of the inventory cell it draws.

// A cell that shows one item: its small picture on its rarity's colour.
class ThisPanelItem_Selected : public platform::Component {
public:
    int cellId = 0;
    std::string slotName;
    int slotPrice = 0;
    My_Enums::ItemRarity slotRarity = My_Enums::ItemRarity::common;
    StatsMap slotStats;
    std::shared_ptr<DataItem> dataItem;

    platform::Ref<platform::ui::Button> button;
    platform::Ref<platform::ui::Image> slotItem;
    platform::Ref<platform::ui::Image> slotBack;
    platform::Subscription tapAction;  // the one tap action; replacing it ends the earlier one

    void SetUpItem(std::shared_ptr<DataItem> item);
    // Sets picture and back of an item on two images: the cell, the card's slots, the flying icon.
    static void ShowItem(const DataItem& item, platform::ui::Image* picture, platform::ui::Image* back);
};

// A free cell.
class ThisPanelItem_Empty : public platform::Component {
public:
    int cellId = 0;
    platform::Ref<platform::ui::Button> button;
    platform::Subscription tapAction;
};

// A cell still to be unlocked: for cans at once, or by a number of token-or-video payments.
class ThisPanelItem_Locekd : public platform::Component {
public:
    int cellId = 0;
    platform::Ref<platform::ui::Image> imageLock;
    platform::Ref<platform::ui::Image> imageBackground;
    platform::Ref<platform::ui::Button> button;
    platform::Subscription tapAction;
    int priceValue = 0;
    Money::Prices priceType = Money::Prices::cans;
    int adsVatched = 0;

    void SetUpSlot(const DataLocked& data, const std::vector<std::shared_ptr<const platform::Sprite>>& backgrounds);
};

// Takes the object off its parent at once and destroys it at the end of the frame, so that it no
// longer counts among the parent's children.
void DestroyNow(platform::Transform& object);
// The same for every child: what is made next is the parent's only child.
void DestroyChildrenNow(platform::Transform& parent);

// One tab's grid: twelve cells, each holding exactly one cell kind as its first child.
class ThisPanelItems_Cells : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> cells;

    std::vector<ThisPanelItem_Locekd*> GetLockedCells() const;
    // What a cell holds now; null when it holds another kind.
    template <typename Kind>
    static Kind* Content(const platform::GameObject* cell) {
        if (!cell || cell->transform().ChildCount() == 0) return nullptr;
        return cell->transform().GetChild(0)->gameObject().GetComponent<Kind>();
    }
};

// The item's picture flying from a list into its cell; the item is in the cell already.
class ThisItemUI : public platform::Component {
public:
    platform::Ref<platform::ui::Image> imageItem;
    platform::Ref<platform::ui::Image> imageRarity;

    void SetItemUI(const DataItem& item, const platform::GameObject& fromPlace);
};
