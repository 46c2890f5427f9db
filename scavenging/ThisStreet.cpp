/*
 * Sends hobos out, carries their trip records forward against the game clock and hands them over
 * at the back door. StartScavenging fills the record, OnFrame has ApplyAllEvents pass each listed
 * hobo through ApplyTrip, and ReturnHumanToShelterQueue ends the trip. Progress is worked out from
 * startTimestamp and oneWayTime in the hobo's slotOutside, so recall and speed-up work by changing
 * those two values and nothing counts down.
 */
#include "scavenging/ThisStreet.h"

#include <algorithm>
#include <stdexcept>

#include "framework/clock/ManagerTime.h"
#include "framework/content/ContentDataTable.h"
#include "framework/events/GameEventBus.h"
#include "framework/events/PlainGameEvents.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Objects.h"
#include "hobos/ManagerObjectHumans.h"
#include "hobos/ManagerQueueBack.h"
#include "hobos/ThisHuman.h"
#include "hobos/Whereabouts.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/nav/NavMeshAgent.h"
#include "scavenging/FactoryLogs.h"
#include "scavenging/ManagerCyclicEvents.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ThisRoom.h"

namespace {

// Null both for a reference whose object is gone and for an object without the component, so
// callers must test the result.
ThisHuman* HumanOf(const platform::Ref<platform::GameObject>& object) {
    return object ? object->GetComponent<ThisHuman>() : nullptr;
}

}  // namespace

void ThisStreet::OnCreate() { Static_Objects::s_street = this; }

void ThisStreet::ValidateEvents(const ContentDataTable& table) {
    if (table.data.empty()) throw std::runtime_error("The timed trip events need at least one row.");
    // Starting from zero also rejects a negative first time; equal times in neighbouring rows
    // pass.
    float last = 0;
    for (const ContentRow& row : table.data) {
        const float at = row["timeInM"].ToFloat();
        if (at < last) throw std::runtime_error("The timed trip events must rise in \"timeInM\": " +
                                                std::to_string(at) + " comes after " + std::to_string(last) + ".");
        last = at;
        if (row["cansMax"].ToInt() < row["cansMin"].ToInt())
            throw std::runtime_error("A timed trip event finds at most fewer cans (\"cansMax\") than at least (\"cansMin\").");
    }
}

void ThisStreet::OnFrame() {
    if (!ManagerTime::IsValid()) return;
    ApplyAllEvents(false);
    TripsAdvanced.Invoke();
}

void ThisStreet::StartScavenging(platform::GameObject& object, float minutes, bool instant) {
    ThisHuman* human = object.GetComponent<ThisHuman>();
    if (!human) throw std::runtime_error("Only a hobo goes scavenging: '" + object.name + "' is none.");
    // A rebuilt trip keeps its saved start, finds and event positions; only the place, the income
    // and the walk are set up again.
    const bool rebuild = minutes == -1;
    Whereabouts::ToStreet(*human, this, Registry());
    if (!rebuild) {
        // The fresh record drops the cans and log of the previous trip.
        human->slotOutside = SlotOutside{};
        InitSlotCyclicEvents(*human);
        human->slotOutside.startTimestamp = ManagerTime::Now();
        // The cast cuts the fraction before multiplying: 2.5 minutes give 120 seconds, not 150.
        human->slotOutside.oneWayTime = static_cast<std::int64_t>(minutes) * SECS_IN_MINUTE;
    }
    UpdateDependenciesPeople();
    human->DoTeleportStuffOut();
    if (auto* agent = object.GetComponent<platform::NavMeshAgent>()) {
        agent->SetEnabled(true);
        if (!placeL) throw std::runtime_error("The street has no left end \"placeL\" for scavengers.");
        const platform::Vector3 end = placeL->transform().GetPosition();
        if (instant)
            agent->Warp(end);
        else
            agent->SetDestination(end);
    }
    human->workDestination.Reset();
    human->workDestinationThisPos.Reset();
}

ManagerObjectHumans* ThisStreet::Registry() const {
    return managerObjectScripts ? managerObjectScripts->GetComponent<ManagerObjectHumans>() : nullptr;
}

// A hobo already listed isn't added again, since a second entry would have his trip visited twice
// per frame.
void ThisStreet::Admit(ThisHuman& human, WhereaboutsKey) {
    if (!IsOutside(human.gameObject())) _peopleOutside.emplace_back(&human.gameObject());
}

void ThisStreet::Release(ThisHuman& human, WhereaboutsKey) {
    std::erase_if(_peopleOutside, [&](const platform::Ref<platform::GameObject>& h) { return h.Get() == &human.gameObject(); });
}

// Must run on a fresh record: without a cyclic manager the event data stays as the record was
// made.
void ThisStreet::InitSlotCyclicEvents(ThisHuman& human) {
    human.slotOutside.currentCyclicEvent = 0;
    if (managerCyclicEvents) human.slotOutside.currentCyclicData = managerCyclicEvents->CreateSeparateEventTimes(0);
}

void ThisStreet::UpdateDependenciesPeople() {
    if (ManagerIncome* income = managerScripts ? managerScripts->GetComponent<ManagerIncome>() : nullptr)
        income->UpdateAllUsageAndDemand();
}

bool ThisStreet::IsOutside(const platform::GameObject& human) const {
    return std::any_of(_peopleOutside.begin(), _peopleOutside.end(),
                       [&](const platform::Ref<platform::GameObject>& h) { return h.Get() == &human; });
}

// Works in two passes: first every trip is advanced and the finished ones gathered, then those
// hobos are moved, so no move happens in the middle of the visits.
void ThisStreet::ApplyAllEvents(bool skipEvents) {
    const std::int64_t now = ManagerTime::Now();
    std::vector<ThisHuman*> returned;
    const auto visiting = _peopleOutside;  // a visit may end a trip
    for (const auto& object : visiting)
        if (ThisHuman* human = HumanOf(object); human && ApplyTrip(*human, now, skipEvents)) returned.push_back(human);
    std::erase_if(_peopleOutside, [](const platform::Ref<platform::GameObject>& h) { return !h; });
    for (ThisHuman* human : returned) ReturnHumanToShelterQueue(*human);
}

// The way out is settled before the turn, because turning replaces the cyclic data the outward
// events read. One visit can run the whole trip: with start 1000 and one way 600, a first visit at
// 2500 passes the turn at 1600 and the return at 2200, and gives true.
bool ThisStreet::ApplyTrip(ThisHuman& human, std::int64_t now, bool skipEvents) {
    SlotOutside& trip = human.slotOutside;
    if (!trip.returns) {
        ApplyEventsTimedForward(human, now, skipEvents);
        if (managerCyclicEvents) managerCyclicEvents->ApplyEventsCyclicForward(human, now, skipEvents);
        if (now >= trip.startTimestamp + trip.oneWayTime) ScevengerReturn(human);
        // The turn is refused for a hobo no longer on the list, so the flag is tested again.
        if (!trip.returns) return false;
    }
    if (managerCyclicEvents) managerCyclicEvents->ApplyEventsCyclicBackwards(human, now, skipEvents);
    if (now < trip.startTimestamp + 2 * trip.oneWayTime) return false;
    // 89 seconds count as 1 minute, 90 as 2. After an early recall this is the shortened time.
    const std::int64_t minutes = trip.oneWayTime / SECS_IN_MINUTE + (trip.oneWayTime % SECS_IN_MINUTE >= 30 ? 1 : 0);
    HoboReturnedAfterMinutes.Invoke(static_cast<int>(minutes));
    // A skipping visit adds no line here; SpeedUp writes its own when it finishes a trip.
    if (!skipEvents) trip.allInfo.push_back({0.0f, true, Logs().CreateLogReturned(0, human.humanName)});
    return true;
}

void ThisStreet::ApplyEventsTimedForward(ThisHuman& human, std::int64_t now, bool skip) {
    SlotOutside& trip = human.slotOutside;
    const int rows = events ? static_cast<int>(events->data.size()) : 0;
    if (trip.currentEvent < NO_MORE_EVENTS || trip.currentEvent >= rows) {
        if (trip.currentEvent != NO_MORE_EVENTS)
            platform::Log::Error("The trip of '" + human.humanName + "' points at timed event " +
                                 std::to_string(trip.currentEvent) + " of " + std::to_string(rows) +
                                 ": no more timed events.");
        // Storing the end mark keeps a bad saved index from being logged again on the next frame.
        trip.currentEvent = NO_MORE_EVENTS;
    }
    const float city = static_cast<float>(trip.GetCityTime(now));
    while (trip.currentEvent != NO_MORE_EVENTS) {
        const float t = events->data[static_cast<std::size_t>(trip.currentEvent)]["timeInM"].ToFloat() * SECS_IN_MINUTE;
        // Rows rise in time, so the first one not yet due ends the search. A row at 2.5 minutes is
        // due once the city time is past 150 seconds, not at 150 exactly.
        if (!(t < city)) return;
        if (!skip) EventApply(human, t, false);
        // Moves on even when the event was skipped or found nothing, so each row gets one try per
        // trip. It comes after EventApply, which reads the row from this index.
        trip.currentEvent = trip.currentEvent + 1 < rows ? trip.currentEvent + 1 : NO_MORE_EVENTS;
    }
}

void ThisStreet::EventApply(ThisHuman& human, float timeSec, bool humanBacks) {
    const ContentRow& row = events->data[static_cast<std::size_t>(human.slotOutside.currentEvent)];
    platform::Random& random = platform::Random::Shared();
    // With a chance of 30, draws from 0 to 29 go on; a miss leaves no log line.
    if (random.Range(0, 100) >= row["chance"].ToInt()) return;
    int cans = random.Range(row["cansMin"].ToInt(), row["cansMax"].ToInt());
    const int street = ThisHuman::StatOf(human.statsFinal, People::Stats::street);
    // Each point of street adds a tenth, cut to whole cans: 7 cans with street 3 become 7 + 210 /
    // 100 = 9.
    cans = cans + (cans * street * 10) / 100;
    human.slotOutside.foundCans += cans;
    human.slotOutside.allInfo.push_back({timeSec, humanBacks, Logs().CreateLogCans(timeSec, human.humanName, true, cans)});
}

void ThisStreet::ScevengerReturn(ThisHuman& human) {
    SlotOutside& trip = human.slotOutside;
    // A second call changes nothing, so a recall after the turn can't shorten the trip again.
    if (!IsOutside(human.gameObject()) || trip.returns) return;
    const std::int64_t now = ManagerTime::Now();
    trip.returns = true;
    // The way back takes as long as the way out did: recalled 200 seconds into a 600-second way,
    // he is home 400 seconds after the start. A late visit keeps the planned 600.
    trip.oneWayTime = std::min(trip.oneWayTime, now - trip.startTimestamp);
    const float city = static_cast<float>(trip.GetCityTime(now));
    if (managerCyclicEvents) trip.currentCyclicData = managerCyclicEvents->CreateSeparateEventBackTimes(city);
    trip.allInfo.push_back({city, true, Logs().CreateLogReturning(city, human.humanName)});
}

// Moves the trip's start into the past instead of touching the clock, which the other trips share.
void ThisStreet::SpeedUp(ThisHuman& human, std::int64_t finalSpeedUpInterval) {
    if (!IsOutside(human.gameObject())) return;
    SlotOutside& trip = human.slotOutside;
    const std::int64_t now = ManagerTime::Now();
    const std::int64_t back = trip.GetReturnTime(now);
    if (back > finalSpeedUpInterval) {
        trip.startTimestamp -= trip.GetBackToShelterTime(now) / 2;
    } else {
        trip.allInfo.push_back({static_cast<float>(back), true, Logs().CreateLogReturned(static_cast<float>(back), human.humanName)});
        // Puts the return exactly at now, so the ApplyTrip call below finds the trip finished,
        // even if he was still on the way out.
        trip.startTimestamp = now - 2 * trip.oneWayTime;
    }
    // Only this trip passes the events it was carried over; the others run on as they were.
    if (ApplyTrip(human, now, true)) ReturnHumanToShelterQueue(human);
    TripsAdvanced.Invoke();
}

// Without a queue component on the street's own object, he is moved to the back door directly,
// with no queue given.
void ThisStreet::ReturnHumanToShelterQueue(ThisHuman& human) {
    if (ManagerQueueBack* back = gameObject().GetComponent<ManagerQueueBack>())
        back->QueueAdd(human, false);
    else
        Whereabouts::ToQueueBack(human, nullptr, Registry());
    human.SetUpHeadFogCansAndItems();
    HoboReturnGameEvent event;
    event.SetFocusTarget(human.GetCameraFocusPoint());
    if (GameEventBus* bus = Static_Managers::GameEventBus()) bus->Dispatch(event);
}

// Throws rather than giving null, so callers use the result unchecked.
const FactoryLogs& ThisStreet::Logs() const {
    if (!factoryLogs) throw std::runtime_error("The street has no log factory.");
    return *factoryLogs;
}
