#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/clock/ManagerTime.h"
#include "framework/events/GameEventBus.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Objects.h"
#include "hobos/ManagerQueueBack.h"
#include "scavenging/FactoryLogs.h"
#include "scavenging/ManagerCyclicEvents.h"
#include "scavenging/ThisStreet.h"
#include "tests/hobos/behaviour_Scene.h"
#include "tests/scavenging/TripTables.h"
#include "tests/support/GameClock.h"

namespace scavengingtest {

// The game's own scene with its street, on a clock the test moves: the street's timed events
// and its cyclic events come from tables the test writes (quiet unless a test says otherwise).
class TripScene : public behaviourtest::MainSceneTest {
protected:
    void SetUp() override {
        behaviourtest::MainSceneTest::SetUp();
        street = Static_Objects::s_street.Get();
        clock = Static_Managers::ManagerTime();
        ASSERT_TRUE(street && clock);
        start = ManagerTime::Now();
        auto& object = headless.Create("TestEvents");
        cyclic = &object.AddComponent<ManagerCyclicEvents>();
        cyclic->factoryLogs = street->factoryLogs;
        UseCyclic(Periods({{"p0", "10", "1", "none"}, {"event_back", "0", "0", ""}}));
        street->managerCyclicEvents = cyclic;
        UseTimed(TimedEvents({{"1000", "0", "0", "0"}}));
        returned = street->HoboReturnedAfterMinutes.Subscribe([this](int minutes) { minutesBack.push_back(minutes); });
    }
    void UseTimed(ContentDataTable table) {
        timed = std::move(table);
        street->events = &timed;
    }
    void UseCyclic(ContentDataTable table) {
        periods = std::move(table);
        cyclic->eventsCyclicDocs = &periods;
        cyclic->itemsDropRateDocs = &drops;
        cyclic->InitInfoItemsDrop();
        cyclic->InitInfoCyclicEvents();
    }
    // The clock at this many seconds after the test's start, without a frame.
    void ClockAfter(std::int64_t seconds) { testsupport::ClockAt(*clock, start + seconds); }
    // One frame at that time.
    void FrameAfter(std::int64_t seconds) { testsupport::FrameAt(headless, *clock, start + seconds); }
    // A hobo from the street sent out at the test's start for the minutes.
    ThisHuman& SentOut(float minutes, int streetStat = 0, float x = -20) {
        ThisHuman& human = QueuedHobo(x);
        human.statsFinal[People::Stats::street] = streetStat;
        ClockAfter(0);
        street->StartScavenging(human.gameObject(), minutes, true);
        return human;
    }
    static bool Has(const ThisHuman& human, const std::string& text) {
        for (const auto& line : human.slotOutside.allInfo)
            if (line.text && line.text->find(text) != std::string::npos) return true;
        return false;
    }
    ManagerQueueBack& Back() { return *street->gameObject().GetComponent<ManagerQueueBack>(); }
    bool AtTheBackDoor(const ThisHuman& human) {
        return human.inQueueBack() && !human.inStreet() && !street->IsOutside(human.gameObject());
    }

    ThisStreet* street = nullptr;
    ManagerTime* clock = nullptr;
    ManagerCyclicEvents* cyclic = nullptr;
    std::int64_t start = 0;
    ContentDataTable timed, periods;
    ContentDataTable drops = Drops({{"common", "10", "5"}});
    std::vector<int> minutesBack;
    platform::Subscription returned;
};

}  // namespace scavengingtest
