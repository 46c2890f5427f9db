#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"

class ThisButtonAdd;
namespace platform::ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace platform::ui

// The inventory's detail areas: what the selected item cell or locked cell holds.

// An item: name, picture, points per stat, and either Equip and Sell or, for the worn item,
// Unequip and Sell.
class ThisPanelSlot_Selected : public platform::Component {
public:
    static constexpr int STATS_COUNT = 5;

    platform::Ref<platform::ui::Image> imageItem;
    platform::Ref<platform::ui::Image> imageBack;
    platform::Ref<platform::ui::Text> textName;
    platform::Ref<platform::ui::Button> buttonEquip, buttonSell, buttonUnequip, buttonSellEquiped;
    std::array<platform::Ref<platform::ui::Slider>, STATS_COUNT> sliderStat;
    std::array<platform::Ref<platform::ui::Text>, STATS_COUNT> textStat;
    // One action per button; setting them again replaces the earlier ones.
    platform::Subscription equip, sell, unequip, sellEquiped;

    // true: Unequip and SellEquiped shown; false: Equip and Sell.
    void ButtonsSwap(bool itemEquiped);
    void ButtonsRemoveAllListenersl();
};

// A locked cell: its price, and the cans button or the token-or-video button.
class ThisPanelSlot_Locked : public platform::Component {
public:
    platform::Ref<platform::ui::Image> backgroundLocked;
    platform::Ref<platform::ui::Image> priceType;
    platform::Ref<platform::ui::Text> valuePrice;
    platform::Ref<platform::ui::Button> buttonUnlock;
    platform::Ref<ThisButtonAdd> buttonAdd;
    platform::Subscription unlock, add;
};
