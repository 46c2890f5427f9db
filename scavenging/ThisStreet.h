#pragma once

#include <cstdint>
#include <vector>

#include "hobos/Whereabouts.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/events/Hook.h"

class ContentDataTable;
class FactoryLogs;
class ManagerCyclicEvents;
class ManagerObjectHumans;
class ThisHuman;

// The street runs every scavenging trip once per frame on the trip records the hobos carry: the
// timed events of the way out, the cyclic events both ways, the turn at the one-way time and the
// return to the back door at twice that. Trips run on the game clock, so the first frame with a
// valid clock after the game was closed catches up in one step.
class ThisStreet : public platform::Component {
public:
    static constexpr int SECS_IN_MINUTE = 60;
    static constexpr int NO_MORE_EVENTS = -1;

    // Hobos on a trip, outward or returning, in the order they left.
    const std::vector<platform::Ref<platform::GameObject>>& peopleOutside() const { return _peopleOutside; }
    // A trip ended at the back door: its one-way time in whole minutes, rounded half up.
    platform::Hook<int> HoboReturnedAfterMinutes;
    // The trips advanced (every frame with a valid clock, and after a speed-up): open views refresh.
    platform::Hook<> TripsAdvanced;

    // Editor-set.
    platform::Ref<platform::GameObject> placeL;  // where scavengers walk out to
    platform::Ref<platform::GameObject> placeR;  // where hobos who quit walk to
    platform::Ref<FactoryLogs> factoryLogs;
    platform::Ref<ManagerCyclicEvents> managerCyclicEvents;
    platform::Ref<platform::GameObject> managerScripts;  // carries ManagerIncome
    platform::Ref<platform::GameObject> managerObjectScripts;  // carries ManagerObjectHumans
    const ContentDataTable* events = nullptr;  // "timeInM", "chance", "cansMin", "cansMax", in rising time

    void OnCreate() override;
    void OnFrame() override;
    // Fails unless the timed events have a row and rise in time; checked as the scene is built.
    static void ValidateEvents(const ContentDataTable& table);

    // Sends the hobo out for the minutes (-1: a saved trip goes on as it was saved); instant
    // puts him at the street's end at once.
    void StartScavenging(platform::GameObject& human, float minutes, bool instant);
    // He turns back now: at the turning point, or recalled early, which shortens the trip.
    void ScevengerReturn(ThisHuman& human);
    // Every trip once, up to now; skipping passes due events without applying them.
    void ApplyAllEvents(bool skipEvents);
    // A paid speed-up of this hobo's trip: half of what is left, or the rest when that is within
    // finalSpeedUpInterval seconds. Only his own trip skips the events it passes.
    void SpeedUp(ThisHuman& human, std::int64_t finalSpeedUpInterval);
    bool IsOutside(const platform::GameObject& human) const;
    // The list's side of a move (Whereabouts).
    void Admit(ThisHuman& human, WhereaboutsKey);
    void Release(ThisHuman& human, WhereaboutsKey);

private:
    ManagerObjectHumans* Registry() const;
    void InitSlotCyclicEvents(ThisHuman& human);
    // One visit of a trip; true when the hobo is back at the door.
    bool ApplyTrip(ThisHuman& human, std::int64_t now, bool skipEvents);
    void ApplyEventsTimedForward(ThisHuman& human, std::int64_t now, bool skip);
    void EventApply(ThisHuman& human, float timeSec, bool humanBacks);
    void ReturnHumanToShelterQueue(ThisHuman& human);
    void UpdateDependenciesPeople();
    const FactoryLogs& Logs() const;

    std::vector<platform::Ref<platform::GameObject>> _peopleOutside;
};
