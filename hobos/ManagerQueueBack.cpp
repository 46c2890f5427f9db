/*
 * Keeps hobos in arrival order and turns each one's index into a spot on the ground. A newcomer
 * goes through Whereabouts, whose move reaches the list by Admit and Release, and then the row is
 * laid out again by walking or warping. The spacing is worked out on the first frame, so until
 * then every place falls on the start.
 */
#include "hobos/ManagerQueueBack.h"

#include <stdexcept>

#include "framework/content/ContentDataTable.h"
#include "hobos/ManagerObjectHumans.h"
#include "hobos/ThisHuman.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"

namespace {

platform::NavMeshAgent* AgentOf(const platform::Ref<platform::GameObject>& human) {
    return human ? human->GetComponent<platform::NavMeshAgent>() : nullptr;
}

}  // namespace

void ManagerQueueBack::OnFirstFrame() {
    _queue.clear();
    const ContentRow* row = settings ? settings->GetRow("queuePadding") : nullptr;
    if (!row) throw std::runtime_error("The back-door queue's settings have no row \"queuePadding\".");
    const auto* box = squareHumanSeed ? squareHumanSeed->GetComponent<platform::BoxCollider>() : nullptr;
    if (!box) throw std::runtime_error("The back-door queue's footprint has no box collider.");
    // A setting of 1.5 with a box 2 units wide puts the places 3 units apart.
    queuePadding = (*row)["value"].ToFloat() * box->GetBounds().Size().x;
}

void ManagerQueueBack::QueueAdd(ThisHuman& human, bool instant) {
    ManagerObjectHumans* humans = managerObjects ? managerObjects->GetComponent<ManagerObjectHumans>() : nullptr;
    if (!humans) throw std::runtime_error("The back-door queue has no hobo registry.");
    // The move comes before the layout, because only a hobo already in the list is given a place.
    Whereabouts::ToQueueBack(human, this, humans);
    if (instant)
        MoveQueueInstant();
    else
        MoveQueue();
}

void ManagerQueueBack::Admit(ThisHuman& human, WhereaboutsKey) { _queue.emplace_back(&human.gameObject()); }

void ManagerQueueBack::Release(ThisHuman& human, WhereaboutsKey) {
    // Leaving the back door ends the trip; what he still carries is handed in first.
    human.CollectCans();
    human.CollectItems();
    human.slotOutside = SlotOutside{};
    human.SetUpHeadFogCansAndItems();
    // Matches by object identity, so an entry that reads empty stays and keeps its index.
    std::erase_if(_queue, [&](const platform::Ref<platform::GameObject>& h) { return h.Get() == &human.gameObject(); });
    MoveQueue();
}

platform::Vector3 ManagerQueueBack::Place(std::size_t index) const {
    if (!queueStart) throw std::runtime_error("The back-door queue has no start.");
    const platform::Vector3 start = queueStart->transform().GetPosition();
    // With a start x of 10 and a padding of 3, index 2 stands at x 4.
    return {start.x - queuePadding * static_cast<float>(index), start.y, start.z};
}

void ManagerQueueBack::MoveQueue() {
    for (std::size_t i = 0; i < _queue.size(); ++i)
        if (platform::NavMeshAgent* agent = AgentOf(_queue[i])) agent->SetDestination(Place(i));
}

void ManagerQueueBack::MoveQueueInstant() {
    for (std::size_t i = 0; i < _queue.size(); ++i)
        if (platform::NavMeshAgent* agent = AgentOf(_queue[i])) agent->Warp(Place(i));
}
