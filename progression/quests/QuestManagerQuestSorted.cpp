/*
 * Keeps one list of quest pointers per kind and finds the current quest by using the collected
 * count as an index into that list, so Sort has to run after the last Add.
 */
#include "progression/quests/QuestManagerQuestSorted.h"

#include <algorithm>

#include "progression/quests/AllQuestsProgress.h"

void QuestManagerQuestSorted::Clear() {
    for (Chain& chain : chains) chain.clear();
}

void QuestManagerQuestSorted::Add(const Quest& quest) { chains[QuestTypes::Index(quest.Type())].push_back(&quest); }

void QuestManagerQuestSorted::Sort() {
    for (Chain& chain : chains)
        std::ranges::stable_sort(chain, [](const Quest* a, const Quest* b) { return a->QuestId() < b->QuestId(); });
}

const Quest* QuestManagerQuestSorted::GetCurrentQuest(QuestType type, AllQuestsProgress& progress) const {
    const Chain& chain = GetListBasedOnQuestType(type);
    const int index = progress.GetQuestHighestFinished(type);
    // With three quests, counts 0 to 2 pick an entry and 3 gives none.
    if (index < 0 || static_cast<std::size_t>(index) >= chain.size()) return nullptr;
    return chain[static_cast<std::size_t>(index)];
}
