#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"

class Inventory;
class ThisPanelItemInfo;
class ThisPanelItems;
namespace platform::ui {
class Text;
}

// The loot list's page: the inventory's waiting finds, oldest first, each looked at or sold in the
// info popup, and the button that moves the oldest in. While loot came in unseen, a badge on the
// main screen says how much waits.
class ThisPanel_ScrollItems : public platform::Component {
public:
    static constexpr int SHOW_ITEMS = 4;  // the least number of cells shown
    static constexpr float CELL_SIZE = 100;

    // Editor-set.
    platform::Ref<Inventory> inventory;
    platform::Ref<platform::GameObject> content;
    std::string templateItem, templateEmpty, templateNumber;
    platform::Ref<platform::GameObject> lootInfoOnUI;
    platform::Ref<platform::ui::Text> textLootCount;
    platform::Ref<ThisPanelItems> panelItems;
    platform::Ref<ThisPanelItemInfo> panelItemsInfo;

    // Draws the badge as the loot stands and from then on as it changes.
    void Init();
    void ShowLoot();
    // The oldest find into the first free cell of its tab, its picture flying there; with the tab
    // full it stays first and the tab's locks shake.
    void CollectLoot();

    void ClearAll();
    void SetUpItems();
    void SetUpItemsEmpty();
    void SetUpItemNumber(platform::GameObject& slot, int index);
    void RotateElementToPlayer(platform::GameObject& element) const;

private:
    void DrawBadge();

    platform::Subscription lootChanged;
};
