/*
 * Moves a hobo between queue, back door, street and room while keeping three records in step: his
 * own where(), the place's list and the registry's list. The To methods share one order: Release,
 * write where(), Admit, MoveTo. Release finds the old place through human.room(), so it has to run
 * before where() is overwritten.
 */
#include "hobos/Whereabouts.h"

#include <utility>

#include "hobos/ManagerObjectHumans.h"
#include "hobos/ManagerQueue.h"
#include "hobos/ManagerQueueBack.h"
#include "hobos/ThisHuman.h"
#include "scavenging/ThisStreet.h"
#include "shelter/ThisRoom.h"

// Returns the room he left, or nullptr when he had no place or was on a street; ToRoom passes this
// on to its caller.
ThisRoom* Whereabouts::Release(ThisHuman& human) {
    platform::GameObject* place = human.room().Get();
    if (!place) return nullptr;
    // The back door first: leaving it hands in what he carried and ends the trip.
    if (human.inQueueBack())
        if (ManagerQueueBack* back = place->GetComponent<ManagerQueueBack>()) back->Release(human, {});
    if (ThisStreet* street = place->GetComponent<ThisStreet>()) {
        street->Release(human, {});
        return nullptr;
    }
    ThisRoom* room = place->GetComponent<ThisRoom>();
    if (room) room->Release(human, {});
    return room;
}

bool Whereabouts::ToQueue(ThisHuman& human, ManagerQueue* queue, ManagerObjectHumans* registry) {
    // Checked before Release, so a full queue leaves him where he was. Without a queue the move
    // goes ahead.
    if (queue && !queue->IsFreeSpaceInQueue()) return false;
    Release(human);
    human.where({.inQueue = true, .room = nullptr}, {});
    if (queue) queue->Admit(human, {});
    if (registry) registry->MoveTo(human, registry->_inQueue);
    return true;
}

void Whereabouts::ToQueueBack(ThisHuman& human, ManagerQueueBack* back, ManagerObjectHumans* registry) {
    Release(human);
    // The street is stored as his place, and Release looks for the ManagerQueueBack on that same
    // object.
    human.where({.inQueueBack = true, .room = back ? back->street.Get() : nullptr}, {});
    if (back) back->Admit(human, {});
    if (registry) registry->MoveTo(human, registry->_inQueueBack);
}

void Whereabouts::ToStreet(ThisHuman& human, ThisStreet* street, ManagerObjectHumans* registry) {
    Release(human);
    human.where({.inStreet = true, .room = street ? &street->gameObject() : nullptr}, {});
    if (street) street->Admit(human, {});
    if (registry) registry->MoveTo(human, registry->_inStreet);
}

ThisRoom* Whereabouts::ToRoom(ThisHuman& human, platform::GameObject* room, ManagerObjectHumans* registry) {
    ThisRoom* old = Release(human);
    human.where({.room = room}, {});
    // An object without a ThisRoom still becomes his place, but no list admits him.
    if (ThisRoom* list = room ? room->GetComponent<ThisRoom>() : nullptr) list->Admit(human, {});
    if (registry) registry->MoveTo(human, registry->_inShelter);
    return old;
}

void Whereabouts::Rehouse(ThisRoom& room, const std::vector<platform::Ref<platform::GameObject>>& people) {
    // Hands over the whole list at once; nobody is released from a former room here.
    room.TakeOccupants(people, {});
    for (const auto& object : people)
        if (ThisHuman* human = object ? object->GetComponent<ThisHuman>() : nullptr) {
            // Works on a copy, so his other flags survive and only the room changes.
            HoboWhere where = human->where();
            where.room = &room.gameObject();
            human->where(std::move(where), {});
        }
}

// Takes both off their rooms' lists without writing where() or the registry, so the caller still
// has to place them.
void Whereabouts::FreeForSwap(ThisHuman& a, ThisHuman& b) {
    for (ThisHuman* human : {&a, &b})
        if (ThisRoom* room = human->room() ? human->room()->GetComponent<ThisRoom>() : nullptr) room->Release(*human, {});
}

void Whereabouts::Leave(ThisHuman& human, bool walksAway, ManagerObjectHumans* registry) {
    Release(human);
    human.where({.goAway = walksAway, .room = nullptr}, {});
    if (registry) registry->RemoveHumanFromLists(human);
}

// Writes only where(): nothing is released or admitted and the registry is not touched. With both
// flags false he has no place.
void Whereabouts::Restore(ThisHuman& human, bool inQueue, bool inStreet) {
    human.where({.inQueue = inQueue, .inStreet = inStreet, .room = nullptr}, {});
}
