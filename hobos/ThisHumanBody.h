#pragma once

#include <functional>
#include <map>
#include <vector>

#include "hobos/My_Enums.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// The look of one hobo: one child chosen per group of body parts and of base clothes, and the
// worn item models in place of the base clothes. The choices are saved with the hobo.
// Every group keeps a node per model, but a model's quads are drawn only when it first shows: a
// hobo shows one model of each group, and drawing them all made most of his objects.
class ThisHumanBody final : public platform::Component {
public:
    static constexpr int NOT_SELECTED_ITEM = -1;
    // The containers of groups.
    enum class Part { genetics, main, items };

    std::vector<int> humanGeneticsList;  // chosen child per group of humanGenetics
    std::vector<int> humanMainList;      // chosen child per group of humanMain, by item type
    std::map<My_Enums::ItemType, int> humanItemsDict;

    // Editor-set containers of groups: body parts, base clothes and item models (by item type).
    platform::Ref<platform::GameObject> humanGenetics;
    platform::Ref<platform::GameObject> humanMain;
    platform::Ref<platform::GameObject> humanItems;
    // Set by the template: draws model `index` of group `group` of the part under its node, which
    // is still hidden. Without it the nodes are shown as they are.
    std::function<void(Part part, int group, int index, platform::Transform& node)> drawModel;

    // A new hobo: every group gets a uniformly drawn child.
    void InitRandomBody();
    // A loaded hobo: the saved choices are shown again; a group the lists leave out shows its
    // first child.
    void InitRebuildAll();

    void ChooseItem(My_Enums::ItemType type, int index);
    void ChooseItemUndo(My_Enums::ItemType type);
    void ChooseItemMain(My_Enums::ItemType type, bool show);
    void ItemWear(My_Enums::ItemType type, int index);
    void ItemWearUndo(My_Enums::ItemType type);

    // Whether the model's quads are drawn.
    bool IsDrawn(const platform::GameObject& model) const;
    // How many models are drawn so far: what looks for parts of the figure looks again when it grows.
    int DrawnCount() const { return static_cast<int>(drawn.size()); }

private:
    const platform::Ref<platform::GameObject>& Container(Part part) const;
    void ShowOnly(Part part, int group, int chosen);
    void Show(Part part, int group, int index, bool show);
    void Draw(Part part);
    void ShowSaved(Part part, const std::vector<int>& chosen);

    std::vector<const platform::GameObject*> drawn;
};
