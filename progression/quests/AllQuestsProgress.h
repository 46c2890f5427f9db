#pragma once

#include <vector>

#include "platform/nrbf/DateTime.h"
#include "progression/quests/QuestType.h"

// The quests' saved progress, per quest kind (the list index is the kind's value). The member names
// are the save file's. The lists grow on demand: an index read or written first appends entries up to
// it, 0 for the counts and now for the dates.
struct AllQuestsProgress {
    int QuestWaitingForReceiveReward = 0;      // finished, not yet collected
    std::vector<int> m_questHighestFinished;   // collected; also the index of the current quest
    std::vector<int> m_questCurrentProgress;   // progress of the current quest
    std::vector<platform::nrbf::DateTime> m_questStartedDate;  // local time the current quest began

    int GetQuestHighestFinished(QuestType type);
    // Also restarts the kind's clock: the next quest starts now.
    void SetQuestHighestFinished(QuestType type, int value);
    int GetCurrentProgress(QuestType type);
    void SetCurrentProgress(QuestType type, int value);
    platform::nrbf::DateTime GetQuestStartDate(QuestType type);

    // The device's local wall clock as a date.
    static platform::nrbf::DateTime LocalNow();
};
