#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace platform

// The pieces of the lootbox opening: the box, a reward's slot and the counter of rewards to come.
// Every glow turns slowly for as long as it exists.

class ThisPanelLootboxSlot : public platform::Component {
public:
    platform::Ref<platform::ui::Image> glow, box;
    // The part that swells and fades as the box bursts.
    platform::Ref<platform::ui::Image> trash;
    void OnCreate() override;
};

class ThisPanelLootboxRewardSlot : public platform::Component {
public:
    platform::Ref<platform::ui::Image> glow, background, image;
    platform::Ref<platform::ui::Text> nameText, valueText;
    void OnCreate() override;
};

class ThisPanelLootboxRemaining : public platform::Component {
public:
    platform::Ref<platform::ui::Text> remainingText;
    // One icon per lootbox type, each named after its type.
    platform::Ref<platform::GameObject> imagesParent;
};

namespace LootboxGlow {
// Half a turn every 10 s, each turn going on from where the last ended.
void Spin(platform::ui::Image* glow);
}  // namespace LootboxGlow
