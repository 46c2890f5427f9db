/*
 * Starts fires by chance while the tobacco bar is full, runs them to their end and hurts the hobos
 * caught in them. Each step of game time first drops rooms that are gone, then advances the fires,
 * deals damage at its own interval and finally may draw a new fire. roomsInFire is the state these
 * steps share, while a fire's own countdown sits in its room's ThisPlacesFire. A room enters the
 * list through MakeFireInRoom, whether its fire was drawn or carried over from the room it
 * replaces.
 */
#include "hobos/ManagerEventsTabaco.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "framework/clock/ManagerTime.h"
#include "framework/content/ContentDataTable.h"
#include "framework/events/FireGameEvent.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerFeaturesBlocker.h"
#include "shelter/ManagerObjectRooms.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisPlacesFire.h"
#include "platform/math/Random.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ThisBar.h"
#include "shelter/ThisRoom.h"

void ManagerEventsTabaco::ValidateSettings(const ContentDataTable& settings) {
    auto fail = [&](const char* key, const char* rule) {
        throw std::runtime_error("Content table \"" + settings.name + "\": \"" + key + "\" " + rule);
    };
    if (!(settings.SettingValue("fireChanceDivisor").ToFloat() > 0)) fail("fireChanceDivisor", "must be above 0: it divides the chance.");
    for (const char* key : {"fireChance", "fireDeltaTimeMultiplier", "decreaseHpByFire", "waitForFireTimeM"})
        if (settings.SettingValue(key).ToFloat() < 0) fail(key, "cannot be negative.");
    // For the two intervals among these, 0 would let a fire try or a round of damage through on
    // every step.
    for (const char* key : {"fireFrequencyTimeM", "fireLifeTimeM", "decreaseHpByFireTimeSec"})
        if (!(settings.SettingValue(key).ToFloat() > 0)) fail(key, "must be above 0.");
}

void ManagerEventsTabaco::OnCreate() {
    Static_Managers::Publish(*this);
    if (!settingsData) throw std::runtime_error("ManagerEventsTabaco has no settings.");
    const ContentDataTable& s = *settingsData;
    ValidateSettings(s);
    _fireChance = s.SettingValue("fireChance").ToFloat();
    // Keys ending in M hold minutes and are kept here as seconds: 2.5 becomes 150.
    _fireFrequencyTimeSec = s.SettingValue("fireFrequencyTimeM").ToFloat() * 60;
    _fireChanceDivisor = s.SettingValue("fireChanceDivisor").ToFloat();
    _fireDeltaTimeMultiplier = s.SettingValue("fireDeltaTimeMultiplier").ToFloat();
    _fireLifeTimeSec = s.SettingValue("fireLifeTimeM").ToFloat() * 60;
    _decreaseHpByFire = s.SettingValue("decreaseHpByFire").ToFloat();
    _decreaseHpByFireTimeSec = s.SettingValue("decreaseHpByFireTimeSec").ToFloat();
    _waitForFireTimeSec = s.SettingValue("waitForFireTimeM").ToFloat() * 60;
}

void ManagerEventsTabaco::OnFirstFrame() {
    if (!managerIncome) managerIncome = Static_Managers::ManagerIncome();
    if (!managerObjectRooms) managerObjectRooms = Static_Managers::ManagerObjectRooms();
    if (!_barTabaco && managerIncome) _barTabaco = managerIncome->barTabaco;
    _lastFireDmgTime = 0;
    _lastFireTry = 0;
    if (ManagerBuilding* building = Static_Managers::ManagerBuilding())
        takenOver = building->RoomTakenOver.Subscribe([this](ThisRoom& old, ThisRoom& now) { OnRoomTakenOver(old, now); });
}

void ManagerEventsTabaco::OnFrame() {
    // A step of 0 or less is skipped, so no timer runs backwards.
    if (const double dt = ManagerTime::StepSince(lastUpdateTime); dt > 0) TickTime(static_cast<float>(dt));
}

void ManagerEventsTabaco::TickTime(float deltaTime) {
    // Must come first, since TickFireTime dereferences the rooms without a test. Fires that end in
    // this step deal no more damage, and one drawn at its end starts counting down with the next
    // step.
    std::erase_if(roomsInFire, [](const auto& room) { return !room; });
    TickFireTime(deltaTime);
    HumansTakeDamage(deltaTime);
    EventTabacoDecision(deltaTime);
}

void ManagerEventsTabaco::TickFireTime(float dt) {
    std::vector<ThisRoom*> over;
    for (const auto& room : roomsInFire)
        if (ThisPlacesFire* places = room->roomFire.Get(); !places || !places->TickFireTime(dt, _fireDeltaTimeMultiplier))
            over.push_back(room.Get());
    for (ThisRoom* room : over) {
        // Handlers run inside this loop and may change the list, so each room is looked up again
        // before it is ended.
        if (!IsInFire(*room)) continue;
        std::erase_if(roomsInFire, [&](const auto& r) { return r.Get() == room; });
        // Only a fire that was fought counts as put out; one that burned down by itself gets just
        // the finish event.
        if (room->roomFire && room->roomFire->fought) FirePutOut.Invoke();
        FireGameEvent("finish").SetFocusTarget(&room->gameObject()).Dispatch();
    }
}

void ManagerEventsTabaco::HumansTakeDamage(float dt) {
    _lastFireDmgTime += dt;
    if (_lastFireDmgTime < _decreaseHpByFireTimeSec) return;
    // Set to 0 without carrying the rest over: with an interval of 5, a step of 12 deals damage
    // once, and the other 7 seconds are dropped.
    _lastFireDmgTime = 0;
    for (const auto& room : roomsInFire) {
        const ThisPlacesFire* places = room ? room->roomFire.Get() : nullptr;
        // A fire still smouldering hurts nobody yet.
        if (!places || places->waitForFireTimeSec > 0) continue;
        for (ThisHuman* hobo : places->PeopleInFire())
            if (hobo->isAlive) hobo->hpCurrent(hobo->hpCurrent() - _decreaseHpByFire);
    }
}

void ManagerEventsTabaco::EventTabacoDecision(float dt) {
    const ManagerFeaturesBlocker* gates = Static_Managers::ManagerFeaturesBlocker();
    if (!gates || !gates->GetIsFeatureIsUnlocked(Feature::FireInBuildings)) return;
    // Counts only while the feature is unlocked, so locked time brings no try nearer.
    _lastFireTry += dt;
    if (_lastFireTry < _fireFrequencyTimeSec) return;
    // Reset before the bar is checked: a try that finds too little tobacco is used up, and the
    // next comes a full interval later.
    _lastFireTry = 0;
    if (!_barTabaco || _barTabaco->normalizedCurrentStock() < 1) return;
    const int roll = platform::Random::Shared().Range(0, 100);
    // Each room already in fire divides the chance once more. With a chance of 40, a divisor of 2
    // and two such rooms it is 40 / 4 = 10, which beats the rolls 0 to 9.
    const float chance = _fireChance / std::pow(_fireChanceDivisor, static_cast<float>(roomsInFire.size()));
    if (!(chance > static_cast<float>(roll))) return;
    if (ThisRoom* room = GetRoomForFire()) MakeFireInRoom(*room, false);
}

ThisRoom* ManagerEventsTabaco::GetRoomForFire() const {
    if (!managerObjectRooms) return nullptr;
    const ManagerObjectRooms& rooms = *managerObjectRooms;
    std::vector<const ManagerObjectRooms::RoomList*> groups{&rooms.production, &rooms.storage, &rooms.bedroom,
                                                            &rooms.school};
    platform::Random& random = platform::Random::Shared();
    // Draws a group first and a room second, so one lone school is as likely to burn as ten
    // bedrooms together. Unfit rooms and used-up groups are struck out, which makes the search end
    // even when no room can burn.
    while (!groups.empty()) {
        const auto g = static_cast<std::size_t>(random.Range(0, static_cast<int>(groups.size())));
        std::vector<ThisRoom*> candidates;
        for (const auto& object : *groups[g])
            if (ThisRoom* room = object ? object->GetComponent<ThisRoom>() : nullptr; room && !object->IsDestroying())
                candidates.push_back(room);
        while (!candidates.empty()) {
            const auto i = static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())));
            ThisRoom* room = candidates[i];
            if (room->roomFire && !IsInFire(*room) && !room->IsRoomAttacked) return room;
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
        }
        groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(g));
    }
    return nullptr;
}

void ManagerEventsTabaco::MakeFireInRoom(ThisRoom& room, bool instant) {
    if (!room.roomFire || IsInFire(room)) return;
    // An instant fire gets next to no smouldering time; the life time is the full one either way.
    room.roomFire->InitFire(instant ? 0.001f : _waitForFireTimeSec, _fireLifeTimeSec);
    // Listed before the hooks run, so a handler that asks for the rooms in fire finds this one.
    roomsInFire.emplace_back(&room);
    RoomSetOnFire.Invoke(room);
    FireStarted.Invoke();
    FireGameEvent("start").SetFocusTarget(&room.gameObject()).Dispatch();
}

std::vector<platform::GameObject*> ManagerEventsTabaco::GetRoomsInFire() const {
    std::vector<platform::GameObject*> rooms;
    for (const auto& room : roomsInFire)
        if (room) rooms.push_back(&room->gameObject());
    return rooms;
}

// True from the smouldering on, not just once the flames are out in the open.
bool ManagerEventsTabaco::IsInFire(const ThisRoom& room) const {
    return std::ranges::any_of(roomsInFire, [&](const auto& r) { return r.Get() == &room; });
}

void ManagerEventsTabaco::OnRoomTakenOver(ThisRoom& old, ThisRoom& now) {
    if (!IsInFire(old)) return;
    // Read before the old room leaves the list, which happens without a finish event. The new room
    // starts with a full life time and raises the start hooks again; if it cannot burn or already
    // does, MakeFireInRoom leaves it alone.
    const bool burning = old.roomFire && old.roomFire->isFire;
    std::erase_if(roomsInFire, [&](const auto& r) { return r.Get() == &old; });
    // A fire still smouldering goes with the old room.
    if (burning) MakeFireInRoom(now, true);
}
