/*
 * Runs one room's fire in steps. InitFire shows the smoke and sets the wait and the lives;
 * TickFireTime then counts the wait down, ignites, and takes life from the burning places until a
 * step finds none left. The room is looked up on the parent object and told when to start and stop
 * panicking.
 */
#include "hobos/ThisPlacesFire.h"

#include <algorithm>

#include "hobos/ThisFire.h"
#include "hobos/ThisHuman.h"
#include "platform/math/Random.h"
#include "shelter/ThisRoom.h"
#include "shelter/ThisRoomBedroom.h"

ThisRoom* ThisPlacesFire::Room() const {
    const platform::Transform* parent = transform().GetParent();
    return parent ? parent->gameObject().GetComponent<ThisRoom>() : nullptr;
}

std::vector<ThisHuman*> ThisPlacesFire::PeopleInFire() const {
    const ThisRoom* room = Room();
    if (!room) return {};
    if (const auto* bedroom = room->gameObject().GetComponent<ThisRoomBedroom>()) {
        std::vector<ThisHuman*> partiers;
        for (const auto& object : bedroom->peopleOnParty)
            if (ThisHuman* hobo = object ? object->GetComponent<ThisHuman>() : nullptr) partiers.push_back(hobo);
        return partiers;
    }
    return room->PeopleNotOnTheParty();
}

void ThisPlacesFire::InitFire(float waitFor, float fireLifeTime) {
    if (smoke) smoke->SetActive(true);
    // The wait has to be above 0, because TickFireTime calls Ignite only on a step that brings it
    // down to 0 or below.
    waitForFireTimeSec = waitFor;
    isFire = false;
    fought = false;
    for (const auto& place : fireInRoom) {
        if (!place) continue;
        place->pouringWater = false;
        place->initFireLifeTime = fireLifeTime;
        place->fireLifeTime(fireLifeTime);
        place->gameObject().SetActive(false);
    }
}

void ThisPlacesFire::Ignite() {
    // The last step may have taken the wait below 0, and a direct call may find some left; Burns()
    // needs it used up.
    waitForFireTimeSec = 0;
    for (const auto& place : fireInRoom)
        if (place && place->Burns()) place->gameObject().SetActive(true);
    isFire = true;
    if (ThisRoom* room = Room()) room->PanicInRoomStart();
}

bool ThisPlacesFire::TickFireTime(float deltaTimeSec, float fightMultiplier) {
    if (waitForFireTimeSec > 0) {
        waitForFireTimeSec -= deltaTimeSec;
        // The rest of the step does not burn: ignition is a step of its own.
        if (waitForFireTimeSec <= 0) Ignite();
        return true;
    }
    bool burning = false;
    for (const auto& place : fireInRoom) {
        if (!place || !place->Burns()) continue;
        // Set before the loss is taken, so the step that uses up the last life still returns true
        // and the next one ends the fire.
        burning = true;
        // With a step of 0.5 and a multiplier of 3 a fought place loses 1.5, an unfought one 0.5.
        const float loss = place->human() ? deltaTimeSec * fightMultiplier : deltaTimeSec;
        place->fireLifeTime(place->fireLifeTime() - loss);
    }
    if (burning) return true;
    if (smoke) smoke->SetActive(false);
    isFire = false;
    if (ThisRoom* room = Room()) room->PanicInRoomStop();
    return false;
}

ThisFire* ThisPlacesFire::FireGetChokedNot() const {
    // While the fire only smoulders there is nothing to fight yet.
    if (!Burns()) return nullptr;
    std::vector<ThisFire*> order;
    for (const auto& place : fireInRoom)
        if (place) order.push_back(place.Get());
    // A random order without repetition.
    for (std::size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[static_cast<std::size_t>(platform::Random::Shared().Range(0, static_cast<int>(i)))]);
    // The first fit in the shuffled order is a random pick among the free burning places.
    for (ThisFire* place : order)
        if (place->Burns() && !place->human()) return place;
    return nullptr;
}

ThisFire* ThisPlacesFire::FireGetChoked(const platform::GameObject& human) const {
    for (const auto& place : fireInRoom)
        if (place && place->human() == &human) return place.Get();
    return nullptr;
}
