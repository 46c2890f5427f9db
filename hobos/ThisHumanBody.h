#pragma once

#include <map>
#include <vector>

#include "hobos/My_Enums.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// The look of one hobo: one child chosen per group of body parts and of base clothes, and the
// worn item models in place of the base clothes. The choices are saved with the hobo.
class ThisHumanBody : public platform::Component {
public:
    static constexpr int NOT_SELECTED_ITEM = -1;

    std::vector<int> humanGeneticsList;  // chosen child per group of humanGenetics
    std::vector<int> humanMainList;      // chosen child per group of humanMain, by item type
    std::map<My_Enums::ItemType, int> humanItemsDict;

    // Editor-set containers of groups: body parts, base clothes and item models (by item type).
    platform::Ref<platform::GameObject> humanGenetics;
    platform::Ref<platform::GameObject> humanMain;
    platform::Ref<platform::GameObject> humanItems;

    // A new hobo: every group gets a uniformly drawn child.
    void InitRandomBody();
    // A loaded hobo: the saved choices are shown again.
    void InitRebuildAll();

    void ChooseItem(My_Enums::ItemType type, int index);
    void ChooseItemUndo(My_Enums::ItemType type);
    void ChooseItemMain(My_Enums::ItemType type, bool show);
    void ItemWear(My_Enums::ItemType type, int index);
    void ItemWearUndo(My_Enums::ItemType type);
};
