#pragma once

#include <array>
#include <vector>

#include "progression/quests/Quest.h"

struct AllQuestsProgress;

// The chains: the quests of each kind in "questId" order (table order among equals).
class QuestManagerQuestSorted {
public:
    using Chain = std::vector<const Quest*>;

    void Clear();
    // Adds the quest to its kind's chain; Sort orders every chain afterwards.
    void Add(const Quest& quest);
    void Sort();
    const Chain& GetListBasedOnQuestType(QuestType type) const { return chains[QuestTypes::Index(type)]; }
    // The chain's entry at the kind's collected count; none once the chain is done.
    const Quest* GetCurrentQuest(QuestType type, AllQuestsProgress& progress) const;

private:
    std::array<Chain, QuestTypes::COUNT> chains;
};
