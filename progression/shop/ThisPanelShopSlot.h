#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"

class ContentRow;
class ThisPanelShop;
struct ShopOffer;

namespace platform {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace platform

// One offer on a shop card: its picture, what it gives and the buy button with its price.
// It names its offer by group and offer id, so a purchase or a video that comes back late
// always reaches the record the shop holds now.
class ThisPanelShopSlot : public platform::Component {
public:
    platform::Ref<platform::ui::Text> valueText;
    platform::Ref<platform::ui::Image> image;
    platform::Ref<platform::ui::Button> button;
    platform::Ref<platform::ui::Button> imgButton;
    platform::Ref<platform::ui::Image> background;
    platform::Ref<platform::ui::Text> buttonText;

    platform::Ref<ThisPanelShop> shop;
    std::string groupId;
    std::string offerId;
    const ContentRow* slotData = nullptr;
    std::string priceOrCurrency;  // a resource key, or "ad" for rewarded videos
    int priceValue = 0;

    void OnDestroy() override;

    void SetupSlot(ThisPanelShop& panel, const std::string& bgImgName, const std::string& group, const ContentRow& row);
    void OnBuy();
    void UpdateButtonText();
    void OnAdAvailabilityChanged(bool isAvailable);
    const std::string& GetCurrencySpriteName() const { return priceOrCurrency; }
    // The offer's record in the shop, or null once a redraw took it away.
    ShopOffer* Record() const;

private:
    void SetInteractable(bool interactable);
    platform::Subscription availability;
    platform::Subscription changes;
};

// One card of the shop: a group's title, its timer when it is timed, and its offers.
class ThisPanelShopGroupSlot : public platform::Component {
public:
    platform::Ref<platform::ui::Text> titleText;
    std::vector<platform::Ref<ThisPanelShopSlot>> slots;
    platform::Ref<platform::GameObject> timeSlot;
    platform::Ref<platform::ui::Text> timeText;
    // Shown in place of the offers while the group has none drawn (before the clock is set).
    platform::Ref<platform::GameObject> emptyText;
    std::int64_t redrawTimestamp = 0;

    // Fills the offer views with what was drawn; views without an offer are hidden.
    void SetupSlots(ThisPanelShop& shop, const std::string& bgImgName, const std::string& groupId,
                    const std::vector<ShopOffer>& slotsDatas);
    void SetRedrawTime(std::int64_t timestamp);
    void UpdateTime();

private:
    platform::Routine Tick();
};
