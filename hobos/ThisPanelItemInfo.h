#pragma once

#include <array>
#include <functional>
#include <memory>

#include "framework/widgets/ModalPopup.h"
#include "hobos/DataItem.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"

class ThisPanelItem_Selected;
namespace platform::ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace platform::ui

// The info popup of an item in a list: its name, picture and points per stat, and its sale.
class ThisPanelItemInfo : public ModalPopup {
public:
    static constexpr int STATS_COUNT = 5;
    static constexpr float SELL_FLIGHT = 1;

    platform::Ref<platform::ui::Text> textItemName;
    platform::Ref<platform::ui::Image> imageItem;
    platform::Ref<platform::ui::Image> imageBack;
    platform::Ref<platform::ui::Button> buttonClose;
    platform::Ref<platform::ui::Button> buttonSell;
    std::array<platform::Ref<platform::ui::Slider>, STATS_COUNT> sliderStat;
    std::array<platform::Ref<platform::ui::Text>, STATS_COUNT> textStat;

    // Takes the item out of the list it is shown from; false when it is no longer there.
    using Take = std::function<bool(const std::shared_ptr<DataItem>&)>;

    std::shared_ptr<DataItem> selectedItem;
    std::function<void()> action;  // after a sale: the opener shows its list again

    void OnCreate() override;
    void PanelOpen(const ThisPanelItem_Selected& slot, Take takeFromList, std::function<void()> afterSale);
    void SetUpPanel(const ThisPanelItem_Selected& slot);
    // The cans are credited at once and only their picture flies; a second tap while the popup
    // closes sells nothing.
    void SellItem();

private:
    void BackClick() override { PanelClose(); }

    Take take;
    platform::Subscription closeClick, sellClick;
};
