/*
 * Turns game events into quest progress, with one checker class per quest kind. Init stores the
 * shared progress record and chains, then Subscribe hooks the checker to its event source. An
 * event handler asks Open for the unfinished current quest, works out an amount, and passes it to
 * Count, which adds, or to Recount, which raises the progress to a fresh total. Both write to the
 * record first and then tell the manager when the quest's count is reached.
 */
#include "progression/quests/QuestManagerVerifyQuest.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "combat/AnimalFighter.h"
#include "combat/FighterTypeNames.h"
#include "framework/events/ResourceGameEvent.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/DataItem.h"
#include "hobos/ExpManager.h"
#include "hobos/ManagerEventsAlcohol.h"
#include "hobos/ManagerEventsTabaco.h"
#include "hobos/ManagerObjectHumans.h"
#include "hobos/ThisHuman.h"
#include "hobos/Inventory.h"
#include "progression/ManagerLootboxes.h"
#include "progression/quests/AllQuestsProgress.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestManager.h"
#include "progression/quests/QuestManagerQuestSorted.h"
#include "scavenging/ThisStreet.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ThisRoom.h"

namespace {

// Held as a long long so that sums are made and capped in 64 bits before being narrowed to the
// record's int.
constexpr long long INT_TOP = std::numeric_limits<int>::max();

// Halves to even, as the resource amounts are rounded everywhere; beyond the int range counts as the top.
long long Rounded(float value) {
    // The sign is dropped, so a payment of -3.5 becomes 4 and a gain of 2.5 becomes 2. Double is
    // used because it holds the int maximum exactly, which float cannot.
    const double magnitude = std::fabs(static_cast<double>(value));
    // The negated test also sends NaN to the top value, which keeps it out of the integer
    // conversion below.
    if (!(magnitude < static_cast<double>(INT_TOP))) return INT_TOP;
    return static_cast<long long>(std::nearbyint(magnitude));
}

// The rooms standing now: one being replaced or destroyed this frame is left out.
template <class Each>
long long SumOverRooms(Rooms::Room kind, Each each) {
    long long total = 0;
    for (const ThisRoom* room : ThisRoom::AllRooms)
        if (room && room->roomId == kind && !room->gameObject().IsDestroying()) total += each(*room);
    return total;
}

// Fixes the kind at compile time. Open, Count and Recount look up the chain and the progress
// through Type, so this value ties a checker to its own quests.
template <QuestType Kind>
class Checker : public QuestManagerVerifyQuest {
public:
    QuestType Type() const override { return Kind; }
};

// Adds up the sizes of the rooms of the quest's building type, not their number: rooms of size 2
// and 3 give 5.
class QuestManagerVerifyQuestBuilding final : public Checker<QuestType::Build> {
public:
    void Check() override { CheckForBuildingProgress(); }

private:
    void Subscribe(const QuestSources& sources) override {
        if (sources.building) Keep(sources.building->NewBuildingCreated.Subscribe([this] { CheckForBuildingProgress(); }));
    }
    void CheckForBuildingProgress() {
        if (const Quest* q = Open()) Recount(SumOverRooms(q->BuildingType(), [](const ThisRoom& r) { return r.size(); }));
    }
};

// Totals the people in all rooms of the quest's building type, so 2 in one room and 1 in another
// give 3.
class QuestManagerVerifyQuestAssign final : public Checker<QuestType::AssignHobos> {
public:
    void Check() override { CheckForAssignToRoomProgress(); }

private:
    void Subscribe(const QuestSources&) override {
        Keep(ThisRoom::HumanAssigned.Subscribe([this] { CheckForAssignToRoomProgress(); }));
    }
    void CheckForAssignToRoomProgress() {
        if (const Quest* q = Open())
            Recount(SumOverRooms(q->BuildingType(), [](const ThisRoom& r) { return static_cast<long long>(r.people().size()); }));
    }
};

class QuestManagerVerifyQuestHaveHobos final : public Checker<QuestType::HaveHobos> {
public:
    void Check() override { CheckForHaveHobosProgress(); }

private:
    void Subscribe(const QuestSources&) override {
        Keep(ThisRoom::HumanAssigned.Subscribe([this] { CheckForHaveHobosProgress(); }));
    }
    void CheckForHaveHobosProgress() {
        // The quest itself is not needed here; Open only saves building the list when there is
        // nothing to move on.
        if (Open()) Recount(static_cast<long long>(Hobos().size()));
    }
};

class QuestManagerVerifyQuestLevelUp final : public Checker<QuestType::HobosLevelUp> {
public:
    void Check() override { CheckForLevelUpProgress(); }

private:
    void Subscribe(const QuestSources& sources) override {
        if (sources.exp) Keep(sources.exp->HoboLevelUp.Subscribe([this] { CheckForLevelUpProgress(); }));
    }
    void CheckForLevelUpProgress() {
        const Quest* q = Open();
        if (!q) return;
        const auto hobos = Hobos();
        // Counts hobos at or above the quest's level: levels 2, 5 and 7 against level 5 give 2.
        Recount(std::ranges::count_if(hobos, [&](const ThisHuman* h) { return h->Level >= q->Level(); }));
    }
};

// Counts worn items rather than dressed hobos: one hobo wearing three items and another wearing
// one give 4. Taking an item off later does not lower the progress, because Recount only raises
// it.
class QuestManagerVerifyQuestDressUp final : public Checker<QuestType::DressHobosUp> {
public:
    void Check() override { CheckForDressUpProgress(); }

private:
    void Subscribe(const QuestSources&) override {
        Keep(Inventory::ItemEquipped.Subscribe([this] { CheckForDressUpProgress(); }));
    }
    void CheckForDressUpProgress() {
        if (!Open()) return;
        long long worn = 0;
        for (const ThisHuman* hobo : Hobos())
            for (const auto& item : hobo->itemsWear())
                if (item && !item->IsEmpty()) ++worn;
        Recount(worn);
    }
};

// GetResource counts gains, PayResource payments, of the quest's resource.
template <QuestType Kind, bool Gains>
class QuestManagerVerifyQuestResource final : public Checker<Kind> {
private:
    void Subscribe(const QuestSources&) override {
        // The base class depends on the template parameter Kind, so its members must be reached
        // through this-> to be found.
        this->Keep(ResourceGameEvent::ResourceGameEventCreation.Subscribe(
            [this](ResourceGameEvent& e) { CheckForGetResourceProgress(e); }));
    }
    void CheckForGetResourceProgress(const ResourceGameEvent& e) {
        const Quest* q = this->Open();
        if (!q || e.resource != q->Resource()) return;
        // The sign of the change decides whether the event belongs to this checker, and a zero
        // change belongs to neither. An amount that rounds to 0, such as 0.4, is dropped by Count.
        if (Gains ? e.change > 0 : e.change < 0) this->Count(Rounded(e.change));
    }
};
using QuestManagerVerifyQuestGetResource = QuestManagerVerifyQuestResource<QuestType::GetResource, true>;
using QuestManagerVerifyQuestPayResource = QuestManagerVerifyQuestResource<QuestType::PayResource, false>;

// Counts openings of the one lootbox the quest names. There is no Check override, so boxes opened
// before the quest became current add nothing.
class QuestManagerVerifyQuestOpenLootbox final : public Checker<QuestType::OpenLootbox> {
    void Subscribe(const QuestSources& sources) override {
        if (sources.lootboxes)
            Keep(sources.lootboxes->LootboxOpened.Subscribe([this](const std::string& id) { CheckForLootboxQuestProgress(id); }));
    }
    void CheckForLootboxQuestProgress(const std::string& id) {
        if (const Quest* q = Open(); q && id == q->LootboxId()) Count(1);
    }
};

class QuestManagerVerifyQuestOrganizeParty final : public Checker<QuestType::OrganizeParty> {
    void Subscribe(const QuestSources& sources) override {
        if (sources.alcohol) Keep(sources.alcohol->PartyStarted.Subscribe([this] { CheckForPartyOrganizeProgress(); }));
    }
    void CheckForPartyOrganizeProgress() {
        if (Open()) Count(1);
    }
};

class QuestManagerVerifyQuestCollectItems final : public Checker<QuestType::GetItems> {
    void Subscribe(const QuestSources&) override {
        Keep(Inventory::ItemAdded.Subscribe([this] { CheckForItemCollecQuestProgress(); }));
        // Both hooks lead to the same handler, and each event from either adds one.
        Keep(LootList::ItemAdded.Subscribe([this] { CheckForItemCollecQuestProgress(); }));
    }
    void CheckForItemCollecQuestProgress() {
        if (Open()) Count(1);
    }
};

class QuestManagerVerifyQuestFire final : public Checker<QuestType::PutOutFire> {
    void Subscribe(const QuestSources& sources) override {
        if (sources.tabaco) Keep(sources.tabaco->FirePutOut.Subscribe([this] { CheckForFireQuestProgress(); }));
    }
    void CheckForFireQuestProgress() {
        if (Open()) Count(1);
    }
};

class QuestManagerVerifyQuestGoScavenging final : public Checker<QuestType::GoScavengingTime> {
    void Subscribe(const QuestSources& sources) override {
        if (sources.street)
            Keep(sources.street->HoboReturnedAfterMinutes.Subscribe([this](int minutes) { CheckForScavengingQuestProgress(minutes); }));
    }
    void CheckForScavengingQuestProgress(int minutes) {
        // Progress is measured in minutes, not trips: returns after 30 and 45 minutes add 75.
        if (Open() && minutes > 0) Count(minutes);
    }
};

// An empty "enemyId" counts every enemy; otherwise only the kind it names.
class QuestManagerVerifyQuestDefeatEnemies final : public Checker<QuestType::DefeatEnemies> {
    void Subscribe(const QuestSources&) override {
        Keep(AnimalFighter::Defeated.Subscribe([this](FighterType kind) { CheckForDefeatEnemiesProgress(kind); }));
    }
    void CheckForDefeatEnemiesProgress(FighterType kind) {
        const Quest* q = Open();
        if (q && (q->EnemyId().empty() || q->EnemyId() == FighterTypeName(kind))) Count(1);
    }
};

}  // namespace

// Keeps pointers to the record, the chains and the manager, so these must outlive the checker's
// subscriptions. The handlers capture this, so the checker must also stay at the same address.
void QuestManagerVerifyQuest::Init(AllQuestsProgress& progress, const QuestManagerQuestSorted& sorted,
                                   QuestManager& manager, const QuestSources& sources) {
    m_allQuestProgress = &progress;
    m_questSorted = &sorted;
    m_manager = &manager;
    humans = sources.humans;
    // Dropping the old subscriptions first keeps a second Init from counting each event twice.
    // Subscribe comes last because the handlers rely on the fields set above.
    subscriptions.clear();
    Subscribe(sources);
}

// The gate for all progress. Once the progress reaches the quest's count this returns none, so
// later events are ignored and FinishQuest is not called again for the same quest while it waits
// to be collected.
const Quest* QuestManagerVerifyQuest::Open() const {
    if (!m_allQuestProgress || !m_questSorted) return nullptr;
    const Quest* q = m_questSorted->GetCurrentQuest(Type(), *m_allQuestProgress);
    if (!q || m_allQuestProgress->GetCurrentProgress(Type()) >= q->Count()) return nullptr;
    return q;
}

// Adds n to the progress without capping it at the quest's count: at 4 of 5, adding 3 stores 7 and
// finishes the quest. Zero and negative amounts are ignored, so progress cannot fall here.
void QuestManagerVerifyQuest::Count(long long n) {
    const Quest* q = Open();
    if (!q || n <= 0) return;
    const long long progress = std::min(m_allQuestProgress->GetCurrentProgress(Type()) + n, INT_TOP);
    // The record is written before FinishQuest is called, so the manager already finds the quest
    // at its count.
    m_allQuestProgress->SetCurrentProgress(Type(), static_cast<int>(progress));
    if (progress >= q->Count()) m_manager->FinishQuest(*q);
}

// Takes the whole current total instead of an increase, so repeated calls with the same state
// change nothing. At 3 of 5, a total of 2 leaves 3, while a total of 6 stores 6 and finishes the
// quest.
void QuestManagerVerifyQuest::Recount(long long total) {
    const Quest* q = Open();
    if (!q) return;
    total = std::min(total, INT_TOP);
    if (total > m_allQuestProgress->GetCurrentProgress(Type()))
        m_allQuestProgress->SetCurrentProgress(Type(), static_cast<int>(total));
    if (total >= q->Count()) m_manager->FinishQuest(*q);
}

// Builds a new list on each call, from the set registry or else the published one. Empty entries
// and objects without a ThisHuman are skipped, and with no registry the list is empty, which
// leaves the progress unchanged. The pointers are not owned, so use them at once and do not store
// them.
std::vector<ThisHuman*> QuestManagerVerifyQuest::Hobos() const {
    std::vector<ThisHuman*> hobos;
    const ManagerObjectHumans* registry = humans ? humans.Get() : Static_Managers::ManagerObjectHumans();
    if (!registry) return hobos;
    for (const auto* list : {&registry->humansInShelter(), &registry->humansInStreet()})
        for (const auto& object : *list)
            if (ThisHuman* hobo = object ? object->GetComponent<ThisHuman>() : nullptr) hobos.push_back(hobo);
    return hobos;
}

// Creates the checkers unconnected; each needs Init before it hears anything. A kind without an
// entry here would get no progress, so a new QuestType value needs its own checker in this list.
std::vector<std::unique_ptr<QuestManagerVerifyQuest>> MakeQuestCheckers() {
    std::vector<std::unique_ptr<QuestManagerVerifyQuest>> checkers;
    checkers.push_back(std::make_unique<QuestManagerVerifyQuestAssign>());
    checkers.push_back(std::make_unique<QuestManagerVerifyQuestHaveHobos>());
    checkers.push_back(std::make_unique<QuestManagerVerifyQuestLevelUp>());
    checkers.push_back(std::make_unique<QuestManagerVerifyQuestBuilding>());
    checkers.push_back(std::make_unique<QuestManagerVerifyQuestDressUp>());
    checkers.push_back(std::make_unique<QuestManagerVerifyQuestGetResource>());
    checkers.push_back(std::make_unique<QuestManagerVerifyQuestPayResource>());
    checkers.push_back(std::make_unique<QuestManagerVerifyQuestOpenLootbox>());
    checkers.push_back(std::make_unique<QuestManagerVerifyQuestOrganizeParty>());
    checkers.push_back(std::make_unique<QuestManagerVerifyQuestCollectItems>());
    checkers.push_back(std::make_unique<QuestManagerVerifyQuestFire>());
    checkers.push_back(std::make_unique<QuestManagerVerifyQuestGoScavenging>());
    checkers.push_back(std::make_unique<QuestManagerVerifyQuestDefeatEnemies>());
    return checkers;
}
