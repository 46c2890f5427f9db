/*
 * Keeps four lists of hobo objects and refiles a hobo by taking him out of all of them before
 * adding him to one. The counts are taken from the lists at each call, so there is no separate
 * counter to keep in step. A refiling is then passed to the economy and last to the event bus,
 * either of which may be absent.
 */
#include "hobos/ManagerObjectHumans.h"

#include <algorithm>

#include "framework/events/GameEventBus.h"
#include "framework/events/HoboCountGameEvent.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ThisHuman.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ThisRoom.h"

namespace {

// A reference whose object is gone never matches, so it stays in the list; the counts and lookups
// therefore test for null.
void Erase(ManagerObjectHumans::HumanList& list, const platform::GameObject& object) {
    std::erase_if(list, [&](const platform::Ref<platform::GameObject>& r) { return r.Get() == &object; });
}

// Counts objects that still exist, not living hobos: a dead hobo is counted as long as his object
// remains.
int Alive(const ManagerObjectHumans::HumanList& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const platform::Ref<platform::GameObject>& r) { return r.Get() != nullptr; }));
}

} // namespace

ThisHuman* ManagerObjectHumans::Human(const platform::Ref<platform::GameObject>& object) {
    return object ? object->GetComponent<ThisHuman>() : nullptr;
}

int ManagerObjectHumans::GetTotalHumansCount() const {
    return Alive(_inStreet) + Alive(_inShelter) + Alive(_inQueueBack);
}

int ManagerObjectHumans::GetHumansInShelterCount() const { return Alive(_inShelter); }

void ManagerObjectHumans::RemoveHumanFromLists(ThisHuman& human) {
    for (HumanList* list : {&_inQueue, &_inQueueBack, &_inStreet, &_inShelter})
        Erase(*list, human.gameObject());
}

void ManagerObjectHumans::MoveTo(ThisHuman& human, HumanList& list) {
    // Removing first keeps a hobo in one list at most; if he is refiled into the list he is
    // already in, he moves to its end.
    RemoveHumanFromLists(human);
    list.emplace_back(&human.gameObject());
    if (ManagerIncome* income = Static_Managers::ManagerIncome()) {
        income->UpdateAllUsageAndDemand();
        income->UpdateHumansCount();
    }
    HoboCountGameEvent e(GetTotalHumansCount());
    if (GameEventBus* bus = Static_Managers::GameEventBus()) bus->Dispatch(e);
}

bool ManagerObjectHumans::AnyHumanAtRoomPavement(const ThisRoom& room) const {
    return std::any_of(_inShelter.begin(), _inShelter.end(), [&](const platform::Ref<platform::GameObject>& object) {
        const ThisHuman* human = Human(object);
        return human && human->IsMoving() && room.HasHumanInPavement(*human);
    });
}
