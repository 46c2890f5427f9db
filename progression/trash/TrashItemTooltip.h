#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"

namespace Hobo::Rewards {
class Reward;
}
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

// The card over a held find: its picture on its rarity's background, its name, the quantity and,
// for an item, its stats. It sits above and left of the finger, flipped where the screen ends.
class TrashItemTooltip : public platform::Component {
public:
    platform::Ref<platform::ui::Image> itemImage;
    platform::Ref<platform::ui::Image> rarityImage;
    platform::Ref<platform::ui::Text> itemName;
    platform::Ref<platform::ui::Text> quantityText;
    platform::Ref<platform::GameObject> itemStats;
    platform::Ref<platform::ui::Text> statsText;

    void InitializeTooltip(const Hobo::Rewards::Reward& reward);
    void Show();
    void Hide();
    void Follow(platform::Vector2 screenPoint);

private:
    float fingerOffset = 40;
};
