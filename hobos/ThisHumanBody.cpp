/*
 * Dresses a hobo by switching models on and off in three containers, each split into groups of
 * alternative models. Body and base clothes get one model per group, drawn at random or restored
 * from the index lists; a worn item replaces the base clothes of its type. All switching ends in
 * Show, which has a model drawn the first time it is needed.
 */
#include "hobos/ThisHumanBody.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/math/Random.h"

namespace {

using Part = ThisHumanBody::Part;

// Turns a missing container or group into a named error, so callers can use the result unchecked.
platform::Transform& Group(const platform::Ref<platform::GameObject>& container, int index, const char* what) {
    if (!container || index < 0 || index >= container->transform().ChildCount())
        throw std::runtime_error(std::string("The hobo body has no ") + what + " group " + std::to_string(index) + ".");
    return *container->transform().GetChild(index);
}

const char* What(Part part) {
    constexpr const char* names[] = {"body", "base clothes", "item"};
    return names[static_cast<std::size_t>(part)];
}

}  // namespace

const platform::Ref<platform::GameObject>& ThisHumanBody::Container(Part part) const {
    // Indexed by the value of Part, like the names in What: both arrays must follow the enum's
    // order.
    const platform::Ref<platform::GameObject>* containers[] = {&humanGenetics, &humanMain, &humanItems};
    return *containers[static_cast<std::size_t>(part)];
}

bool ThisHumanBody::IsDrawn(const platform::GameObject& model) const {
    return std::find(drawn.begin(), drawn.end(), &model) != drawn.end();
}

void ThisHumanBody::Show(Part part, int group, int index, bool show) {
    // Only the group is checked here; the index must already be a child of it.
    platform::GameObject& model = Group(Container(part), group, What(part)).GetChild(index)->gameObject();
    // Drawn while still hidden, so that its quads start up once, shown.
    if (show && drawModel && !IsDrawn(model)) {
        // Noted down so that showing the model again later does not draw it twice.
        drawn.push_back(&model);
        drawModel(part, group, index, model.transform());
    }
    model.SetActive(show);
}

// Shows exactly the chosen child of the group.
void ThisHumanBody::ShowOnly(Part part, int group, int chosen) {
    // An index outside the group hides every model: with 3 models, a chosen 3 matches none.
    const int models = Group(Container(part), group, What(part)).ChildCount();
    for (int i = 0; i < models; ++i) Show(part, group, i, i == chosen);
}

void ThisHumanBody::Draw(Part part) {
    // Every part but genetics writes the clothes list, so this is not for items.
    std::vector<int>& chosen = part == Part::genetics ? humanGeneticsList : humanMainList;
    chosen.clear();
    const platform::Ref<platform::GameObject>& container = Container(part);
    if (!container) return;
    for (int g = 0; g < container->transform().ChildCount(); ++g) {
        const int models = container->transform().GetChild(g)->ChildCount();
        // An empty group still stores 0, which keeps list positions equal to group numbers.
        const int index = models > 0 ? platform::Random::Shared().Range(0, models) : 0;
        chosen.push_back(index);
        ShowOnly(part, g, index);
    }
}

void ThisHumanBody::ShowSaved(Part part, const std::vector<int>& chosen) {
    const platform::Ref<platform::GameObject>& container = Container(part);
    if (!container) return;
    // Covers the longer of the two: with 2 saved and 3 groups the last shows model 0, while a
    // saved entry beyond the groups fails in Group.
    const std::size_t groups = std::max(chosen.size(), static_cast<std::size_t>(container->transform().ChildCount()));
    for (std::size_t g = 0; g < groups; ++g) ShowOnly(part, static_cast<int>(g), g < chosen.size() ? chosen[g] : 0);
}

void ThisHumanBody::InitRandomBody() {
    Draw(Part::genetics);
    Draw(Part::main);
}

// Reads the lists as they stand, so they must be filled before this call.
void ThisHumanBody::InitRebuildAll() {
    ShowSaved(Part::genetics, humanGeneticsList);
    ShowSaved(Part::main, humanMainList);
}

void ThisHumanBody::ChooseItem(My_Enums::ItemType type, int index) {
    const int group = static_cast<int>(type);
    // Checked before anything is shown or recorded, so the dictionary holds only indices that
    // exist.
    if (index < 0 || index >= Group(humanItems, group, "item").ChildCount())
        throw std::runtime_error("The hobo body has no item model " + std::to_string(index) + " of type " +
                                 std::to_string(group) + ".");
    Show(Part::items, group, index, true);
    humanItemsDict[type] = index;
}

void ThisHumanBody::ChooseItemUndo(My_Enums::ItemType type) {
    const auto worn = humanItemsDict.find(type);
    if (worn != humanItemsDict.end() && worn->second != NOT_SELECTED_ITEM)
        Show(Part::items, static_cast<int>(type), worn->second, false);
    humanItemsDict[type] = NOT_SELECTED_ITEM;
}

// The item type doubles as the group number in the base clothes, so type 1 hides or shows group 1.
void ThisHumanBody::ChooseItemMain(My_Enums::ItemType type, bool show) {
    const auto index = static_cast<std::size_t>(type);
    if (index >= humanMainList.size()) return;  // no base clothes chosen yet
    Show(Part::main, static_cast<int>(type), humanMainList[index], show);
}

void ThisHumanBody::ItemWear(My_Enums::ItemType type, int index) {
    // Must come first: it finds the old model through the dictionary entry that ChooseItem
    // overwrites, and without it both items would stay visible.
    ChooseItemUndo(type);
    ChooseItemMain(type, false);
    ChooseItem(type, index);
}

void ThisHumanBody::ItemWearUndo(My_Enums::ItemType type) {
    ChooseItemUndo(type);
    ChooseItemMain(type, true);
}
