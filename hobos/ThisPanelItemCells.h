#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hobos/Money.h"
#include "hobos/DataItem.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"
#include "platform/math/Color.h"
#include "platform/render/Sprite.h"

struct DataLocked;
namespace platform::ui {
class Button;
class Image;
}  // namespace platform::ui

// The three kinds of an inventory cell, the grid that holds them, and the icon that flies into one.

// A cell that shows one item: its small picture on its rarity's colour.
class ThisPanelItem_Selected : public platform::Component {
public:
    static constexpr const char* PATH_ITEM_SMALL = "Graphics/Panel_Items/Items_Small/";

    std::string slotName;
    int slotPrice = 0;
    My_Enums::ItemRarity slotRarity = My_Enums::ItemRarity::common;
    StatsMap slotStats;
    std::shared_ptr<DataItem> dataItem;  // in the inventory the cell is its only holder

    platform::Ref<platform::ui::Button> button;
    platform::Ref<platform::ui::Image> slotItem;
    platform::Ref<platform::ui::Image> slotBack;
    platform::Subscription tapAction;  // the one tap action; replacing it ends the earlier one

    void SetUpItem(std::shared_ptr<DataItem> item);
    // A picture of the sprite registry by name; none for a name it does not hold.
    static std::shared_ptr<const platform::Sprite> LoadImageSmall(const std::string& imageName);
    // "#RRGGBB" and the other HTML colour forms; nullopt when it does not parse.
    static std::optional<platform::Color> TryParseColorFromHex(const std::string& colorHex);
    // Sets picture and back of an item on two images: the cell, the card's slots, the flying icon.
    static void ShowItem(const DataItem& item, platform::ui::Image* picture, platform::ui::Image* back);
};

// A free cell.
class ThisPanelItem_Empty : public platform::Component {
public:
    platform::Ref<platform::ui::Button> button;
    platform::Subscription tapAction;
};

// A cell still to be unlocked: for cans at once, or by a number of token-or-video payments.
class ThisPanelItem_Locekd : public platform::Component {
public:
    platform::Ref<platform::ui::Image> imageLock;
    platform::Ref<platform::ui::Image> imageBackground;
    platform::Ref<platform::ui::Button> button;
    platform::Subscription tapAction;
    int priceValue = 0;
    Money::Prices priceType = Money::Prices::cans;
    int adsVatched = 0;

    void SetUpSlot(const DataLocked& data, const std::vector<std::shared_ptr<const platform::Sprite>>& backgrounds);
    DataLocked dataLocked() const;
};

// Takes every child off the parent at once and destroys it at the end of the frame, so that what is
// made next is the parent's only child.
void DestroyChildrenNow(platform::Transform& parent);

// One tab's grid: twelve cells, each holding exactly one cell kind as its first child.
class ThisPanelItems_Cells : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> cells;

    // The first cell holding an empty cell, in grid order; none when the tab is full.
    platform::GameObject* GetFreeCell() const;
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
