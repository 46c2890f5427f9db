/*
 * Holds the quests and the saved progress record, and decides which quest of a kind is current,
 * finished or paid. The quests must be built before a saved record is set, because the record is
 * checked against their number. The checkers start at the end of the first frame, with the record
 * then in place. FinishQuest counts and announces a finished quest; GetRewardForQuest pays it and
 * moves its kind on to the next one. TableProblems stands apart and examines content tables
 * without touching the manager's state.
 */
#include "progression/quests/QuestManager.h"

#include <stdexcept>

#include "framework/content/ContentDataTable.h"
#include "framework/content/ContentLibrary.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Objects.h"
#include "hobos/ExpManager.h"
#include "hobos/ManagerEventsAlcohol.h"
#include "hobos/ManagerEventsTabaco.h"
#include "hobos/ManagerObjectHumans.h"
#include "platform/core/Log.h"
#include "progression/ManagerLootboxes.h"
#include "scavenging/ThisStreet.h"
#include "shelter/ManagerBuilding.h"
#include "services/analytics/Analytics.h"

namespace {

std::string Where(const ContentRow& row) { return "content file \"quests.json\", row \"" + row["id"].ToText() + "\": "; }

// The kinds that are checked again right after a reward is collected, because the next quest may
// already be met by how things stand.
bool IsStateKind(QuestType type) {
    return type == QuestType::Build || type == QuestType::AssignHobos || type == QuestType::HaveHobos ||
           type == QuestType::DressHobosUp || type == QuestType::HobosLevelUp;
}

}  // namespace

void QuestManager::OnCreate() {
    Static_Managers::Publish(*this);
    m_questToVerify = MakeQuestCheckers();
    // Without both tables the quests stay unbuilt until Build is called. The lootboxes table may
    // be null if no quest names a lootbox.
    if (m_questsDataTable && m_lootboxesItems) Build(*m_questsDataTable, *m_lootboxesItems, m_lootboxesData);
}

void QuestManager::OnFirstFrame() { StartRoutine(StartCheckers()); }

platform::Routine QuestManager::StartCheckers() {
    // The rebuild of a saved game replaces the record during this frame.
    co_await platform::WaitEndOfFrame();
    // A copy, so the published services fill the gaps here while the sources member keeps only
    // what was set on it.
    QuestSources from = sources;
    if (!from.building) from.building = Static_Managers::ManagerBuilding();
    if (!from.lootboxes) from.lootboxes = Static_Managers::ManagerLootboxes();
    if (!from.alcohol) from.alcohol = Static_Managers::ManagerEventsAlcohol();
    if (!from.tabaco) from.tabaco = Static_Managers::ManagerEventsTobacco();
    if (!from.humans) from.humans = Static_Managers::ManagerObjectHumans();
    if (!from.street) from.street = Static_Objects::s_street.Get();
    if (!from.exp) from.exp = Static_Managers::ExpManager();
    for (const auto& checker : m_questToVerify) checker->Init(m_allQuestProgress, m_questSorted, *this, from);
    // Set once the checkers have been through Init; until then GetRewardForQuest calls no Check on
    // them.
    checkersStarted = true;
}

void QuestManager::OnDestroy() {
    for (const auto& checker : m_questToVerify) checker->OnDestroy();
}

void QuestManager::Build(const ContentDataTable& quests, const ContentDataTable& rewardItems,
                         const ContentDataTable* lootboxes) {
    // Built aside first: if a row throws, the earlier quests and their sorted lists stay as they
    // were.
    std::vector<std::unique_ptr<Quest>> made;
    for (const ContentRow& row : quests.data) {
        auto quest = std::make_unique<Quest>();
        quest->Init(row, rewardItems, lootboxes);
        made.push_back(std::move(quest));
    }
    // This destroys the earlier quests, so pointers to them end here and the sorted lists are
    // refilled straight after. The new quests sit on the heap and keep their addresses when the
    // vector moves.
    m_quests = std::move(made);
    m_questSorted.Clear();
    for (const auto& quest : m_quests) m_questSorted.Add(*quest);
    m_questSorted.Sort();
}

const Quest* QuestManager::CurrentQuest(QuestType type) { return m_questSorted.GetCurrentQuest(type, m_allQuestProgress); }

bool QuestManager::IsFinished(const Quest& quest) {
    // Compared by address: a copy, or a quest already collected, does not count. With a count of
    // 5, a progress of 4 is unfinished and 5 or more is finished.
    return CurrentQuest(quest.Type()) == &quest && GetCurrentProgress(quest.Type()) >= quest.Count();
}

// Counts afresh from the progress, at most one per kind, since only a kind's current quest can
// wait.
int QuestManager::Waiting() {
    int waiting = 0;
    for (int t = 0; t < QuestTypes::COUNT; ++t)
        if (const Quest* q = CurrentQuest(static_cast<QuestType>(t)); q && IsFinished(*q)) ++waiting;
    return waiting;
}

// Build has to come first: with no quests the chain lengths are 0, and any positive collected
// count would be cut to 0. Values out of range are logged and corrected rather than refused.
void QuestManager::SetAllQuestsProgress(AllQuestsProgress record) {
    for (int t = 0; t < QuestTypes::COUNT; ++t) {
        const auto type = static_cast<QuestType>(t);
        const std::string kind(QuestTypes::Name(type));
        const int length = static_cast<int>(m_questSorted.GetListBasedOnQuestType(type).size());
        // A list shorter than the number of kinds is fine, as missing entries are added on first
        // use.
        if (static_cast<std::size_t>(t) < record.m_questHighestFinished.size()) {
            int& collected = record.m_questHighestFinished[static_cast<std::size_t>(t)];
            // A count equal to the length is valid and means the whole chain is collected. With 5
            // quests, 7 becomes 5 and -1 becomes 0.
            if (collected < 0 || collected > length) {
                platform::Log::Error("The saved quests of " + kind + " say " + std::to_string(collected) +
                                     " collected of " + std::to_string(length) + ": " +
                                     (collected < 0 ? "0" : std::to_string(length)) + " is used.");
                collected = collected < 0 ? 0 : length;
            }
        }
        if (static_cast<std::size_t>(t) < record.m_questCurrentProgress.size()) {
            int& progress = record.m_questCurrentProgress[static_cast<std::size_t>(t)];
            if (progress < 0) {
                platform::Log::Error("The saved progress of the " + kind + " quest is " + std::to_string(progress) +
                                     ": 0 is used.");
                progress = 0;
            }
        }
    }
    // Stored before the recount, because Waiting reads the member and not the parameter.
    m_allQuestProgress = std::move(record);
    const int waiting = Waiting();
    // The recount wins over the saved number: if the save says 3 but a single current quest has
    // reached its count, 1 is kept.
    if (m_allQuestProgress.QuestWaitingForReceiveReward != waiting) {
        platform::Log::Error("The save counts " + std::to_string(m_allQuestProgress.QuestWaitingForReceiveReward) +
                             " finished quests waiting, the quests " + std::to_string(waiting) + ": " +
                             std::to_string(waiting) + " is used.");
        m_allQuestProgress.QuestWaitingForReceiveReward = waiting;
    }
}

// Adds one without testing the quest, so it must be called just once for each quest that is
// finished.
void QuestManager::FinishQuest(const Quest& quest) {
    m_allQuestProgress.QuestWaitingForReceiveReward += 1;
    // Comes after the increment, since listeners read the waiting count from the record.
    QuestFinished.Invoke();
    // A difference of 90 s gives 1.5 minutes. Both ends are local wall time, so a changed device
    // clock shifts the result.
    const double minutes = static_cast<double>(AllQuestsProgress::LocalNow().ticks -
                                               m_allQuestProgress.GetQuestStartDate(quest.Type()).ticks) /
                           (60.0 * platform::nrbf::DateTime::kTicksPerSecond);
    Analytics::Analytics::CreateEvent("progress_quest", 2)
        .AddParam("questId", quest.Id())
        .AddParam("timeM", static_cast<double>(static_cast<float>(minutes)))
        .Send();
}

// Returns true only when the quest was collected. Both refusals come before the first change to
// the record, so a refused quest can be tried again.
bool QuestManager::GetRewardForQuest(const Quest& quest) {
    // A second tap, or a card left over from before, pays nothing.
    if (!IsFinished(quest)) {
        platform::Log::Error("The quest " + quest.Id() + " is not waiting to be collected: nothing is paid.");
        return false;
    }
    ManagerLootboxes* lootboxes = sources.lootboxes ? sources.lootboxes.Get() : Static_Managers::ManagerLootboxes();
    // A quest without rewards can be collected even when there is no lootbox service.
    if (!lootboxes && (!quest.RewardsDictionary().empty() || !quest.RewardsLootboxes().empty())) {
        platform::Log::Error("The rewards of the quest " + quest.Id() + " need the lootbox service: it waits.");
        return false;
    }
    const QuestType type = quest.Type();
    m_allQuestProgress.QuestWaitingForReceiveReward = std::max(m_allQuestProgress.QuestWaitingForReceiveReward - 1, 0);
    m_allQuestProgress.SetCurrentProgress(type, 0);
    // With 2 collected this stores 3, which is also the index of the next quest, and it restarts
    // the kind's clock. Being done before the payout, it makes a repeated call for this quest fail
    // the IsFinished test.
    m_allQuestProgress.SetQuestHighestFinished(type, m_allQuestProgress.GetQuestHighestFinished(type) + 1);
    // The next quest is current already: what these rewards bring counts toward it.
    if (lootboxes) {
        if (!quest.RewardsDictionary().empty()) lootboxes->OpenRewards(quest.RewardsDictionary());
        for (const std::string& id : quest.RewardsLootboxes()) lootboxes->OpenLootbox(id, true);
    }
    // The progress was just set to 0, so these kinds are measured again now instead of waiting for
    // something to change.
    if (IsStateKind(type))
        for (const auto& checker : m_questToVerify)
            if (checker->Type() == type && checkersStarted) checker->Check();
    // Last, so that listeners see the record after both the payout and the new check.
    QuestReceived.Invoke();
    return true;
}

// Gathers the problems as texts instead of stopping at the first, and goes further than Init by
// looking up the resource, lootbox and enemy ids that certain kinds depend on.
std::vector<std::string> QuestManager::TableProblems(const ContentLibrary& content) {
    const ContentDataTable& quests = content.Table("quests");
    const ContentDataTable& rewardItems = content.Table("lootboxesItems");
    const ContentDataTable& lootboxes = content.Table("lootboxes");
    const ContentDataTable& resources = content.Table("resources");
    const ContentDataTable& enemies = content.Table("enemyStats");
    std::vector<std::string> problems;
    std::vector<std::unique_ptr<Quest>> made;
    for (const ContentRow& row : quests.data) {
        auto quest = std::make_unique<Quest>();
        try {
            quest->Init(row, rewardItems, &lootboxes);
        } catch (const std::exception& e) {
            problems.push_back(Where(row) + e.what());
            // The broken row is left out of the chains, so it can cause a second message: without
            // quest 2, a chain of 1, 2, 3 is also reported at 3.
            continue;
        }
        const QuestType type = quest->Type();
        if ((type == QuestType::GetResource || type == QuestType::PayResource) && !resources.GetRow(quest->Resource()))
            problems.push_back(Where(row) + "\"" + quest->Resource() + "\" is no resource");
        if (type == QuestType::OpenLootbox && !lootboxes.GetRow(quest->LootboxId()))
            problems.push_back(Where(row) + "\"" + quest->LootboxId() + "\" is no lootbox");
        // An empty enemy id is accepted here; only an id that is given must exist.
        if (type == QuestType::DefeatEnemies && !quest->EnemyId().empty() && !enemies.GetRow(quest->EnemyId()))
            problems.push_back(Where(row) + "\"" + quest->EnemyId() + "\" is no enemy");
        made.push_back(std::move(quest));
    }
    // The window shows the quest whose "questId" follows the collected count: each chain runs 1, 2, 3, ...
    QuestManagerQuestSorted sorted;
    for (const auto& quest : made) sorted.Add(*quest);
    sorted.Sort();
    for (int t = 0; t < QuestTypes::COUNT; ++t) {
        const auto& chain = sorted.GetListBasedOnQuestType(static_cast<QuestType>(t));
        // In a chain of 1, 2, 4 the third entry should be 3, so the row with 4 is reported. The
        // search stops there, because one gap would put the later rows out of step as well.
        for (std::size_t i = 0; i < chain.size(); ++i)
            if (chain[i]->QuestId() != static_cast<int>(i) + 1) {
                problems.push_back("content file \"quests.json\", row \"" + chain[i]->Id() + "\": the " +
                                   std::string(QuestTypes::Name(static_cast<QuestType>(t))) + " quests' \"questId\" must run 1, 2, 3, ...");
                break;
            }
    }
    return problems;
}
