/*
 * Runs a line of hobos over a fixed row of places, each with a position and perhaps a hobo.
 * Creation checks the settings and lays out the places; the first frame may fill them from a start
 * list. On each frame at most one departed hobo is let go and those behind a gap move up. Entering
 * goes through Whereabouts, while the place itself is taken in Admit, so the queue and the hobo
 * registry have to agree on who is waiting.
 */
#include "hobos/ManagerQueue.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "framework/content/ContentDataTable.h"
#include "hobos/ManagerObjectHumans.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisHumanBody.h"
#include "hobos/Whereabouts.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"

namespace {

// One listed hobo of the start queue.
struct StartHuman {
    People::Gender gender = People::Gender::male;
    std::string name;
    ThisHuman::StatMap stats;
};

struct StartQueue {
    int count = 0;
    std::vector<StartHuman> list;
};

[[noreturn]] void Fail(const ContentDataTable& table, const std::string& key, const std::string& what) {
    throw std::runtime_error("Content table \"" + table.name + "\", row \"" + key + "\": " + what);
}

const ContentValue& Setting(const ContentDataTable& table, const std::string& key) {
    const ContentRow* row = table.GetRow(key);
    if (!row) Fail(table, key, "missing.");
    return (*row)["value"];
}

// By member name or number, as written; anything else is a man.
People::Gender ParseGender(const nlohmann::json& value) {
    // dump() turns the number 1 into the text "1", so the number and the string are read alike;
    // 1.0 becomes "1.0" and gives a man.
    const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    return text == "female" || text == "1" ? People::Gender::female : People::Gender::male;
}

// [count, [[gender, name, scrap, alcohol, tabaco, street, storage], ...]]
StartQueue ReadStartQueue(const ContentDataTable& table) {
    const std::string key = "queueStart";
    const std::string text = Setting(table, key).ToText();
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error&) {
        Fail(table, key, "\"" + text + "\" is not JSON.");
    }
    if (!json.is_array() || json.size() != 2 || !json[0].is_number_integer() || !json[1].is_array())
        Fail(table, key, "expected [count, [hobo, ...]], got " + json.dump() + ".");
    StartQueue start;
    // The count and the list are independent: a count of 3 with one listed hobo starts that hobo
    // and two random ones, and hobos listed beyond the count are not created. A count of 0 or
    // below starts nobody.
    start.count = json[0].get<int>();
    for (const nlohmann::json& entry : json[1]) {
        // The size is tested before entry[1] is read, because indexing past the end of a const
        // JSON array is undefined behaviour.
        const bool shaped = entry.is_array() && entry.size() == 2 + People::STATS.size() && entry[1].is_string();
        if (!shaped) Fail(table, key, "a hobo is [gender, name, scrap, alcohol, tabaco, street, storage], got " +
                                          entry.dump() + ".");
        StartHuman human;
        human.gender = ParseGender(entry[0]);
        human.name = entry[1].get<std::string>();
        // The numbers are assigned in the order of People::STATS, so reordering that array would
        // change the meaning of existing content.
        for (std::size_t i = 0; i < People::STATS.size(); ++i) {
            const nlohmann::json& points = entry[2 + i];
            if (!points.is_number_integer()) Fail(table, key, "the stats of " + human.name + " must be whole numbers.");
            human.stats[People::STATS[i]] = points.get<int>();
        }
        start.list.push_back(std::move(human));
    }
    return start;
}

}  // namespace

void ManagerQueue::ValidateSettings(const ContentDataTable& table) {
    const int length = Setting(table, "queueLength").ToInt();
    if (length < 1) Fail(table, "queueLength", "is " + std::to_string(length) + ", but the queue needs a place.");
    const float padding = Setting(table, "queuePadding").ToFloat();
    // Written as a negation so that NaN, for which the comparison is false, is rejected too.
    if (!(padding > 0)) Fail(table, "queuePadding", "must be above 0, or the hobos stand in one another.");
    const int count = ReadStartQueue(table).count;
    if (count > length)
        Fail(table, "queueStart",
             "starts " + std::to_string(count) + " hobos, but the queue has " + std::to_string(length) + " places.");
}

void ManagerQueue::OnCreate() {
    if (!settings) throw std::runtime_error("ManagerQueue has no settings.");
    ValidateSettings(*settings);
    queueLength = Setting(*settings, "queueLength").ToInt();
    queuePadding = Setting(*settings, "queuePadding").ToFloat();
    _queue.assign(static_cast<std::size_t>(queueLength), QueueSpace{});
    InitQueue();
}

void ManagerQueue::InitQueue() {
    const auto* box = squareHumanSeed ? squareHumanSeed->GetComponent<platform::BoxCollider>() : nullptr;
    if (!box) throw std::runtime_error("The queue's footprint has no box collider.");
    if (!queueStart) throw std::runtime_error("The queue has no start.");
    // A box 0.5 wide with a padding of 1.5 gives a step of 0.75, so the places lie at 0, 0.75 and
    // 1.5 along x from the start.
    const float step = queuePadding * box->GetBounds().Size().x;
    platform::Vector3 position = queueStart->transform().GetPosition();
    // Only positions are written and the occupants stay, so the layout can be run again, as
    // DeleteAllQueue does.
    for (QueueSpace& space : _queue) {
        space.position = position;
        position.x += step;
    }
}

void ManagerQueue::OnFirstFrame() {
    if (startQueueOnFirstFrame) InitStartQueue();
}

ManagerObjectHumans& ManagerQueue::Humans() const {
    ManagerObjectHumans* humans = managerObject ? managerObject->GetComponent<ManagerObjectHumans>() : nullptr;
    if (!humans) throw std::runtime_error("The queue has no hobo registry.");
    return *humans;
}

void ManagerQueue::OnFrame() {
    // Releasing comes before moving up, so a gap that opens here can start to close in the same
    // frame.
    RemoveLeftHuman();
    MoveUp();
}

void ManagerQueue::RemoveLeftHuman() {
    for (QueueSpace& space : _queue) {
        ThisHuman* human = space.human ? space.human->GetComponent<ThisHuman>() : nullptr;
        if (!human || human->inQueue()) continue;
        space.human.Reset();
        // One place per frame: if two hobos leave together, the one further back is let go in the
        // next frame.
        return;
    }
}

void ManagerQueue::MoveUp() {
    // Walking from the front lets one pass close a gap of one place: A, empty, B, C becomes A, B,
    // C, empty. With two empty places in a row, B and C each advance by one and the next frame
    // does the rest.
    for (std::size_t i = 0; i + 1 < _queue.size(); ++i) {
        if (_queue[i].human || !_queue[i + 1].human) continue;
        ThisHuman* human = _queue[i + 1].human->GetComponent<ThisHuman>();
        // One who has left already walks elsewhere: he keeps his way until his place is let go.
        if (human && human->inQueue())
            if (auto* agent = human->gameObject().GetComponent<platform::NavMeshAgent>())
                agent->SetDestination(_queue[i].position);
        _queue[i].human = _queue[i + 1].human;
        _queue[i + 1].human.Reset();
    }
}

int ManagerQueue::GetLastIndex() const {
    // Despite the name this finds the first free place from the front, which may lie in a gap
    // between hobos; -1 means full.
    for (std::size_t i = 0; i < _queue.size(); ++i)
        if (!_queue[i].human) return static_cast<int>(i);
    return -1;
}

bool ManagerQueue::IsFreeSpaceInQueue() const { return GetLastIndex() != -1; }

int ManagerQueue::HumansInQueueCount() const {
    int count = 0;
    for (const QueueSpace& space : _queue) count += space.human ? 1 : 0;
    return count;
}

void ManagerQueue::Admit(ThisHuman& human, WhereaboutsKey) {
    const int index = GetLastIndex();
    if (index != -1) _queue[static_cast<std::size_t>(index)].human = &human.gameObject();
}

const ManagerQueue::QueueSpace* ManagerQueue::Enter(ThisHuman& human) {
    // Taken before ToQueue, because once the hobo holds this place GetLastIndex would name the
    // next free one. With a full queue the test stops before Whereabouts is called.
    const int index = GetLastIndex();
    if (index == -1 || !Whereabouts::ToQueue(human, this, &Humans())) return nullptr;
    return &_queue[static_cast<std::size_t>(index)];
}

// Puts the hobo on his place at once, while GoToQueue enters him the same way but lets him walk
// there. Both leave him where he is when Enter refuses.
void ManagerQueue::AddToQueue(ThisHuman& human) {
    const QueueSpace* space = Enter(human);
    if (!space) return;
    if (auto* agent = human.gameObject().GetComponent<platform::NavMeshAgent>()) agent->Warp(space->position);
}

void ManagerQueue::GoToQueue(ThisHuman& human) {
    const QueueSpace* space = Enter(human);
    if (!space) return;
    if (auto* agent = human.gameObject().GetComponent<platform::NavMeshAgent>()) agent->SetDestination(space->position);
}

std::string ManagerQueue::ChooseHuman(People::Gender gender) const { return People::GetHumanPrefab(gender); }

// Only creates and dresses the hobo: he has no place yet and his agent is still off. The caller
// has to switch the agent on and add him to the queue.
ThisHuman& ManagerQueue::CreateHuman(People::Gender gender, platform::GameObject* parent,
                                     platform::Vector3 position) const {
    platform::World& world = gameObject().GetWorld();
    const std::string name = ChooseHuman(gender);
    if (!world.HasTemplate(name)) throw std::runtime_error("There is no hobo template \"" + name + "\".");
    platform::GameObject* object = nullptr;
    {
        // The agent stays off through the hobo's creation, so that it is not put down anywhere first.
        platform::World::CreationBatch batch(world);
        object = &world.Instantiate(name, parent ? &parent->transform() : nullptr);
        object->transform().SetPosition(position);
        if (auto* agent = object->GetComponent<platform::NavMeshAgent>()) agent->SetEnabled(false);
    }
    ThisHuman* human = object->GetComponent<ThisHuman>();
    if (!human) {
        // Destroyed before the throw so that a template without ThisHuman does not leave a stray
        // object in the world.
        world.Destroy(object);
        throw std::runtime_error("The hobo template \"" + name + "\" has no ThisHuman.");
    }
    if (auto* body = object->GetComponentInChildren<ThisHumanBody>(true)) body->InitRandomBody();
    human->gender = gender;
    return *human;
}

ThisHuman* ManagerQueue::AddNewToQueue() {
    const int index = GetLastIndex();
    if (index == -1) return nullptr;
    // Read before the hobo is entered, so that he is created on the place AddToQueue is about to
    // give him.
    const platform::Vector3 position = _queue[static_cast<std::size_t>(index)].position;
    ThisHuman& human = CreateHuman(People::RandHoboGender(), allHumans.Get(), position);
    AddToQueue(human);
    if (auto* agent = human.gameObject().GetComponent<platform::NavMeshAgent>()) agent->SetEnabled(true);
    return &human;
}

void ManagerQueue::InitStartQueue() {
    if (!settings) throw std::runtime_error("ManagerQueue has no settings.");
    const StartQueue start = ReadStartQueue(*settings);
    // Never more than the free places: a hobo without a place would be in no list at all.
    for (int i = 0; i < start.count && IsFreeSpaceInQueue(); ++i) {
        if (i >= static_cast<int>(start.list.size())) {
            AddNewToQueue();
            continue;
        }
        // The loop condition has just found a free place, so GetLastIndex below is not -1 and can
        // be used as an index.
        const StartHuman& listed = start.list[static_cast<std::size_t>(i)];
        ThisHuman& human =
            CreateHuman(listed.gender, allHumans.Get(), _queue[static_cast<std::size_t>(GetLastIndex())].position);
        human.gameObject().name = listed.name;
        human.humanName = listed.name;
        human.stats(listed.stats);
        auto* agent = human.gameObject().GetComponent<platform::NavMeshAgent>();
        if (agent) agent->SetEnabled(true);
        AddToQueue(human);
    }
}

void ManagerQueue::DeleteAllQueue() {
    // Fetched first, so that a missing registry fails before any hobo has been removed.
    ManagerObjectHumans& humans = Humans();
    for (QueueSpace& space : _queue) {
        if (!space.human) continue;
        if (ThisHuman* human = space.human->GetComponent<ThisHuman>()) Whereabouts::Leave(*human, false, &humans);
        // Out from under the hobo parent at once: the load that follows walks its children.
        space.human->transform().SetParent(nullptr);
        gameObject().GetWorld().Destroy(space.human.Get());
        space.human.Reset();
    }
    InitQueue();
}
