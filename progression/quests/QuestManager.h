#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/events/Hook.h"
#include "platform/routines/Routine.h"
#include "progression/quests/AllQuestsProgress.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestManagerQuestSorted.h"
#include "progression/quests/QuestManagerVerifyQuest.h"

class ContentDataTable;
class ContentLibrary;

// The quests: one chain per kind, built from the quest table, the progress record the save keeps,
// and one checker per kind that moves the current quest on. A quest is finished when its kind's
// progress reaches its count, and waits, finished, until it is collected.
class QuestManager : public platform::Component {
public:
    // Editor-set.
    const ContentDataTable* m_questsDataTable = nullptr;
    const ContentDataTable* m_lootboxesItems = nullptr;  // the reward rows
    const ContentDataTable* m_lootboxesData = nullptr;   // the reward lootboxes
    QuestSources sources;

    platform::Hook<> QuestFinished;
    platform::Hook<> QuestReceived;

    // Every quest row the game could not use, one line each, naming the file, row and column.
    static std::vector<std::string> TableProblems(const ContentLibrary& content);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    // Makes the quests and chains from the tables; fails naming the first row it cannot use.
    void Build(const ContentDataTable& quests, const ContentDataTable& rewardItems, const ContentDataTable* lootboxes);

    const std::vector<std::unique_ptr<Quest>>& Quests() const { return m_quests; }
    AllQuestsProgress& AllQuestProgress() { return m_allQuestProgress; }
    // The loaded record, mended where it cannot be right: negative counts, more collected than
    // the chain holds, a waiting count that disagrees with the chains. Each mend is logged.
    void SetAllQuestsProgress(AllQuestsProgress record);
    const Quest* CurrentQuest(QuestType type);
    int GetCurrentProgress(QuestType type) { return m_allQuestProgress.GetCurrentProgress(type); }
    bool IsFinished(const Quest& quest);

    // Called by the checkers only.
    void FinishQuest(const Quest& quest);
    // Pays a finished current quest and moves its chain on; false, paying nothing, for any other.
    bool GetRewardForQuest(const Quest& quest);

private:
    platform::Routine StartCheckers();
    int Waiting();

    std::vector<std::unique_ptr<Quest>> m_quests;
    AllQuestsProgress m_allQuestProgress;
    QuestManagerQuestSorted m_questSorted;
    std::vector<std::unique_ptr<QuestManagerVerifyQuest>> m_questToVerify;
    bool checkersStarted = false;
};
