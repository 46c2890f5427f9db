#pragma once

#include <vector>

#include "platform/core/Ref.h"

class ThisPanelLootboxRemaining;
class ThisPanelLootboxRewardSlot;
class ThisPanelLootboxSlot;
namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

// What the steps of one opening animate, shared by all of them.
struct AnimationContext {
    // None in an opening of rewards alone.
    platform::Ref<ThisPanelLootboxSlot> lootbox;
    // In reward order.
    std::vector<platform::Ref<ThisPanelLootboxRewardSlot>> rewards;
    platform::Ref<platform::ui::Image> blend;
    platform::Ref<platform::ui::Button> collectBtn;
    platform::Ref<platform::ui::Text> tapToOpenText;
    platform::Ref<platform::ui::Image> glow;
    platform::Ref<ThisPanelLootboxRemaining> remaining;
};
