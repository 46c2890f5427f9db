#include "hobos/ThisHumanBody.h"

#include <stdexcept>
#include <string>

#include "platform/math/Random.h"

namespace {

platform::Transform& Group(const platform::Ref<platform::GameObject>& container, int index, const char* what) {
    if (!container || index < 0 || index >= container->transform().ChildCount())
        throw std::runtime_error(std::string("The hobo body has no ") + what + " group " + std::to_string(index) + ".");
    return *container->transform().GetChild(index);
}

// Shows exactly the chosen child of the group.
void ShowOnly(platform::Transform& group, int chosen) {
    for (int i = 0; i < group.ChildCount(); ++i) group.GetChild(i)->gameObject().SetActive(i == chosen);
}

std::vector<int> Draw(const platform::Ref<platform::GameObject>& container) {
    std::vector<int> chosen;
    if (!container) return chosen;
    for (platform::Transform* group : container->transform().Children()) {
        const int index = group->ChildCount() > 0 ? platform::Random::Shared().Range(0, group->ChildCount()) : 0;
        chosen.push_back(index);
        ShowOnly(*group, index);
    }
    return chosen;
}

void Show(const platform::Ref<platform::GameObject>& container, const std::vector<int>& chosen) {
    if (!container) return;
    for (std::size_t g = 0; g < chosen.size(); ++g) ShowOnly(Group(container, static_cast<int>(g), "saved"), chosen[g]);
}

}  // namespace

void ThisHumanBody::InitRandomBody() {
    humanGeneticsList = Draw(humanGenetics);
    humanMainList = Draw(humanMain);
}

void ThisHumanBody::InitRebuildAll() {
    Show(humanGenetics, humanGeneticsList);
    Show(humanMain, humanMainList);
}

void ThisHumanBody::ChooseItem(My_Enums::ItemType type, int index) {
    platform::Transform& group = Group(humanItems, static_cast<int>(type), "item");
    if (index < 0 || index >= group.ChildCount())
        throw std::runtime_error("The hobo body has no item model " + std::to_string(index) + " of type " +
                                 std::to_string(static_cast<int>(type)) + ".");
    group.GetChild(index)->gameObject().SetActive(true);
    humanItemsDict[type] = index;
}

void ThisHumanBody::ChooseItemUndo(My_Enums::ItemType type) {
    const auto worn = humanItemsDict.find(type);
    if (worn != humanItemsDict.end() && worn->second != NOT_SELECTED_ITEM)
        Group(humanItems, static_cast<int>(type), "item").GetChild(worn->second)->gameObject().SetActive(false);
    humanItemsDict[type] = NOT_SELECTED_ITEM;
}

void ThisHumanBody::ChooseItemMain(My_Enums::ItemType type, bool show) {
    const auto index = static_cast<std::size_t>(type);
    if (index >= humanMainList.size()) return;  // no base clothes chosen yet
    Group(humanMain, static_cast<int>(type), "base clothes")
        .GetChild(humanMainList[index])
        ->gameObject()
        .SetActive(show);
}

void ThisHumanBody::ItemWear(My_Enums::ItemType type, int index) {
    ChooseItemUndo(type);
    ChooseItemMain(type, false);
    ChooseItem(type, index);
}

void ThisHumanBody::ItemWearUndo(My_Enums::ItemType type) {
    ChooseItemUndo(type);
    ChooseItemMain(type, true);
}
