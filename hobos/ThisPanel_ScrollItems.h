#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hobos/DataItem.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/events/Hook.h"

class ThisPanelItemInfo;
class ThisPanelItems;
namespace platform::ui {
class Text;
}

// The loot list: found items waiting, oldest first, to be moved one by one into the inventory or
// sold. While loot waits, a badge on the main screen says so.
class ThisPanel_ScrollItems : public platform::Component {
public:
    static constexpr int SHOW_ITEMS = 4;  // the least number of cells shown
    static constexpr float CELL_SIZE = 100;

    static inline platform::Hook<> ItemAdded;  // every item that enters the list

    std::vector<std::shared_ptr<DataItem>> itemLoot;
    // Editor-set.
    platform::Ref<platform::GameObject> content;
    std::string templateItem, templateEmpty, templateNumber;
    platform::Ref<platform::GameObject> lootInfoOnUI;
    platform::Ref<platform::ui::Text> textLootCount;
    platform::Ref<ThisPanelItems> panelItems;
    platform::Ref<ThisPanelItemInfo> panelItemsInfo;

    void AddLoot(std::shared_ptr<DataItem> item);
    void AddLoot(const std::vector<std::shared_ptr<DataItem>>& loot);
    void ShowLoot();
    // Moves the oldest item into the first free cell of its tab; with the tab full it stays first.
    void CollectLoot();

    void ClearAll();
    void SetUpItems();
    void SetUpItemsEmpty();
    void SetUpItemNumber(platform::GameObject& slot, int index);
    void RotateElementToPlayer(platform::GameObject& element) const;

private:
    void WriteCount();
};
