/*
 * Keeps one entry per quest kind in three separate lists that are lengthened on first use, so even
 * the getters can change the record.
 */
#include "progression/quests/AllQuestsProgress.h"

#include "platform/time/Time.h"

namespace {

// For index 3 a list of one entry gains three more. The reference lasts only until the list grows
// again.
template <class T>
T& Grown(std::vector<T>& list, QuestType type, const T& fill) {
    const std::size_t index = QuestTypes::Index(type);
    while (list.size() <= index) list.push_back(fill);
    return list[index];
}

}  // namespace

platform::nrbf::DateTime AllQuestsProgress::LocalNow() {
    const std::int64_t millis = platform::Time::UtcNowMillis();
    // An offset of 3600 s adds 3600000 ms; each millisecond is then 10000 ticks.
    const std::int64_t local = millis + std::int64_t{platform::Time::LocalOffsetSeconds(millis / 1000)} * 1000;
    return {platform::nrbf::DateTime::kUnixEpochTicks + local * 10000, platform::nrbf::DateTimeKind::Local};
}

int AllQuestsProgress::GetQuestHighestFinished(QuestType type) { return Grown(m_questHighestFinished, type, 0); }

void AllQuestsProgress::SetQuestHighestFinished(QuestType type, int value) {
    Grown(m_questHighestFinished, type, 0) = value;
    Grown(m_questStartedDate, type, LocalNow()) = LocalNow();
}

int AllQuestsProgress::GetCurrentProgress(QuestType type) {
    // Called for its effect: the first look at a kind starts its clock if it has no date yet.
    Grown(m_questStartedDate, type, LocalNow());
    return Grown(m_questCurrentProgress, type, 0);
}

void AllQuestsProgress::SetCurrentProgress(QuestType type, int value) { Grown(m_questCurrentProgress, type, 0) = value; }

platform::nrbf::DateTime AllQuestsProgress::GetQuestStartDate(QuestType type) {
    return Grown(m_questStartedDate, type, LocalNow());
}
