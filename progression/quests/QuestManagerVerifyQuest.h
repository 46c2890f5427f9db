#pragma once

#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"
#include "progression/quests/QuestType.h"

class ExpManager;
class ManagerBuilding;
class ManagerEventsAlcohol;
class ManagerEventsTabaco;
class ManagerLootboxes;
class ManagerObjectHumans;
class Quest;
class QuestManager;
class QuestManagerQuestSorted;
class ThisHuman;
class ThisStreet;
struct AllQuestsProgress;

// The scene services whose hooks the checkers hear; the published ones where left unset.
struct QuestSources {
    platform::Ref<ManagerBuilding> building;
    platform::Ref<ManagerLootboxes> lootboxes;
    platform::Ref<ThisStreet> street;
    platform::Ref<ManagerEventsAlcohol> alcohol;
    platform::Ref<ManagerEventsTabaco> tabaco;
    platform::Ref<ExpManager> exp;
    platform::Ref<ManagerObjectHumans> humans;
};

// Moves one quest kind on. A counting checker adds what each event brings; a state checker
// recounts the shelter and raises the progress to the count (never lowers it). Either leaves the
// current quest alone once it is finished, and does nothing when its chain is done.
class QuestManagerVerifyQuest {
public:
    virtual ~QuestManagerVerifyQuest() = default;

    virtual QuestType Type() const = 0;
    // Stores the record and the chains and subscribes; nothing is checked yet.
    void Init(AllQuestsProgress& progress, const QuestManagerQuestSorted& sorted, QuestManager& manager,
              const QuestSources& sources);
    // Ends every subscription.
    void OnDestroy() { subscriptions.clear(); }
    // A state checker recounts now (after a collection); a counting one waits for its next event.
    virtual void Check() {}

protected:
    virtual void Subscribe(const QuestSources& sources) = 0;
    // The current quest while it is not finished; none otherwise.
    const Quest* Open() const;
    // Counted rule: progress + n.
    void Count(long long n);
    // Recomputed rule: the progress rises to total.
    void Recount(long long total);
    void Keep(platform::Subscription subscription) { subscriptions.push_back(std::move(subscription)); }
    // The hobos of the shelter and the street.
    std::vector<ThisHuman*> Hobos() const;

    AllQuestsProgress* m_allQuestProgress = nullptr;
    const QuestManagerQuestSorted* m_questSorted = nullptr;
    QuestManager* m_manager = nullptr;
    platform::Ref<ManagerObjectHumans> humans;

private:
    std::vector<platform::Subscription> subscriptions;
};

// One checker per quest kind, in the order they start.
std::vector<std::unique_ptr<QuestManagerVerifyQuest>> MakeQuestCheckers();
