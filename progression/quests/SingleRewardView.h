#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

struct LootboxVisualData;
namespace Hobo::Rewards {
class Reward;
}
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

// One reward tile of a quest card: picture, background, name and "x" amount.
class SingleRewardView : public platform::Component {
public:
    platform::Ref<platform::ui::Image> m_icon;
    platform::Ref<platform::ui::Image> m_background;
    platform::Ref<platform::ui::Text> m_rewardName;
    platform::Ref<platform::ui::Text> m_rewardCount;

    void SetView(const Hobo::Rewards::Reward& reward);
    // A lootbox: one of it.
    void SetView(const LootboxVisualData& visual);
};
