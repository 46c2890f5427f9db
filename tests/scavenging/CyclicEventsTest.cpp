/*
 * Checks the timed events of a scavenging trip, from the text in the tables to the cans and items
 * a hobo ends up with. The first test calls the static parser alone; the others run in the loaded
 * scene, where the fixture adds its own manager and log factory. A test hands both tables to Read
 * first, then asks the manager for times, rolls or a leg of the trip. Results are read from the
 * hobo's slotOutside, which holds schedule, finds and log lines.
 */
#include <gtest/gtest.h>

#include "framework/helpers/Conversion.h"
#include "framework/registries/Static_Factories.h"
#include "hobos/FactoryItems.h"
#include "hobos/ThisHuman.h"
#include "scavenging/FactoryLogs.h"
#include "scavenging/ManagerCyclicEvents.h"
#include "tests/hobos/behaviour_Scene.h"
#include "tests/scavenging/TripTables.h"

namespace {

using Event = ManagerCyclicEvents::Event;
using My_Enums::EventCyclic;

TEST(CyclicEventNames, EntriesTranslateInAnyCaseAndRefuseBadOnes) {
    EXPECT_EQ(ManagerCyclicEvents::TranslateEvent("CansFound_10"), (Event{EventCyclic::cansfound, 10}));
    EXPECT_EQ(ManagerCyclicEvents::TranslateEvent("none"), (Event{EventCyclic::none, 0}));
    EXPECT_EQ(ManagerCyclicEvents::TranslateEvent("itemfound_2.7"), (Event{EventCyclic::itemfound, 2.7f}));
    // Splitting at the semicolons gives four pieces, two of them blank; blank ones are dropped,
    // and spaces around or inside an entry do not matter.
    EXPECT_EQ(ManagerCyclicEvents::TranslateAllEvents(" cansfound_10 ;; canslost_ 20;"),
              (std::vector<Event>{{EventCyclic::cansfound, 10}, {EventCyclic::canslost, 20}}));
    // In order: a value too many, an unknown event, a value that is no number, and no value after
    // the underscore.
    for (const char* bad : {"cansfound_1_2", "treasure_5", "cansfound_x", "cansfound_"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ManagerCyclicEvents::TranslateEvent(bad), std::runtime_error);
    }
    try {
        ManagerCyclicEvents::TranslateEvent("a_b_c");
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Event to translate is incorrect.");
    }
}

// The game's own scene, with the trip events read from tables the test writes.
class CyclicEventsTest : public behaviourtest::MainSceneTest {
protected:
    void SetUp() override {
        behaviourtest::MainSceneTest::SetUp();
        auto& object = headless.Create("TestEvents");
        logs = &object.AddComponent<FactoryLogs>();
        logs->eventInfoPositive = {"found"};
        logs->eventInfoNegative = {"lost"};
        events = &object.AddComponent<ManagerCyclicEvents>();
        events->factoryLogs = logs;
    }
    void Read(const ContentDataTable& periods, const ContentDataTable& drops) {
        // The manager is given pointers, and the arguments are often temporaries that die with the
        // calling statement, so the tables are copied into members that live as long as the test.
        periodTable = periods;
        dropTable = drops;
        events->eventsCyclicDocs = &periodTable;
        events->itemsDropRateDocs = &dropTable;
        events->InitInfoItemsDrop();
        events->InitInfoCyclicEvents();
    }
    ThisHuman& Hobo(int street) {
        ThisHuman& human = QueuedHobo();
        human.statsFinal[People::Stats::street] = street;
        return human;
    }

    ManagerCyclicEvents* events = nullptr;
    FactoryLogs* logs = nullptr;
    ContentDataTable periodTable, dropTable;
    const ContentDataTable commonDrop = scavengingtest::Drops({{"common", "10", "5"}});
};

TEST_F(CyclicEventsTest, PeriodsFollowEachOtherAndTheLastRepeats) {
    // The limits are minutes from the start of the trip and the times are seconds: p0 ends at 10 *
    // 60 = 600 and p1 at 30 * 60 = 1800. The event_back row sets the count for the way home and
    // closes the table.
    Read(scavengingtest::Periods({{"p0", "10", "2", "none"}, {"p1", "30", "3", "none"}, {"event_back", "0", "4", "none"},
                                  {"after", "40", "1", "none"}}),
         commonDrop);
    ASSERT_EQ(events->infoCyclicEvents.size(), 2u) << "rows after \"event_back\" are not read";
    EXPECT_EQ(events->infoCyclicEventLast.count, 4);
    struct Window {
        int period;
        float start, end;
        std::size_t count;
    };
    // Periods 2 and 3 have no row and repeat the last one's length and count: 30 - 10 = 20
    // minutes, so 1800 to 3000 and then 3000 to 4200, three events each.
    for (const Window& w : {Window{0, 0, 600, 2}, {1, 600, 1800, 3}, {2, 1800, 3000, 3}, {3, 3000, 4200, 3}}) {
        SCOPED_TRACE(w.period);
        const SlotOutside::CyclicData data = events->CreateSeparateEventTimes(w.period);
        EXPECT_EQ(data.index, 0);
        EXPECT_EQ(data.start, w.start);
        EXPECT_EQ(data.end, w.end);
        ASSERT_EQ(data.times.size(), w.count);
        EXPECT_TRUE(std::is_sorted(data.times.begin(), data.times.end()));
        for (float t : data.times) EXPECT_TRUE(t >= w.start && t <= w.end) << t;
    }
    const SlotOutside::CyclicData back = events->CreateSeparateEventBackTimes(100);
    EXPECT_EQ(back.index, 3) << "the way back counts down from its last time";
    for (float t : back.times) EXPECT_TRUE(t >= 0 && t <= 100);
}

TEST_F(CyclicEventsTest, ATableThatDoesNotRiseOrHasEmptyPeriodsIsRefused) {
    // Each table breaks one rule: limits must rise, the first must be above 0, a period needs at
    // least one event time and a named event ("none" counts as one), and an outward period must
    // come before event_back.
    const ContentDataTable bad[] = {
        scavengingtest::Periods({{"p0", "10", "2", "none"}, {"p1", "10", "2", "none"}}),  // a period of no length
        scavengingtest::Periods({{"p0", "0", "2", "none"}}),
        scavengingtest::Periods({{"p0", "10", "0", "none"}}),
        scavengingtest::Periods({{"p0", "10", "2", ""}}),
        scavengingtest::Periods({{"event_back", "0", "2", "none"}}),
    };
    for (const ContentDataTable& table : bad) EXPECT_THROW(Read(table, commonDrop), std::runtime_error);
    // Rarity names are matched in any case, so these two rows collide.
    EXPECT_THROW(Read(scavengingtest::Periods({{"p0", "10", "1", "none"}}),
                      scavengingtest::Drops({{"common", "1", "1"}, {"Common", "1", "1"}})),
                 std::runtime_error)
        << "two rows for one rarity";
}

TEST_F(CyclicEventsTest, FoundAndLostCansFollowTheStreetStat) {
    Read(scavengingtest::Periods({{"p0", "10", "1", "none"}}), commonDrop);
    ThisHuman& hobo = Hobo(3);
    // Each street point adds a tenth: 10 cans at street 3 give 10 * 1.3 = 13.
    events->ApplyEventAndAddLogFoundCans(hobo, 10, 5, false);
    EXPECT_EQ(hobo.slotOutside.foundCans, 13);
    hobo.slotOutside.foundCans = 50;
    // The percentage is divided by the street stat: 30 / 3 = 10 percent of 50 is 5, which leaves
    // 45.
    events->ApplyEventAndAddLogLostCans(hobo, 30, 6, true);
    EXPECT_EQ(hobo.slotOutside.foundCans, 45);
    ASSERT_EQ(hobo.slotOutside.allInfo.size(), 2u);
    EXPECT_EQ(hobo.slotOutside.allInfo[1].time, 6);
    EXPECT_TRUE(hobo.slotOutside.allInfo[1].back);

    ThisHuman& weak = Hobo(1);
    events->ApplyEventAndAddLogFoundCans(weak, 1, 0, false);
    EXPECT_EQ(weak.slotOutside.foundCans, 1) << "1.1 cans are 1";
    weak.slotOutside.foundCans = 17;
    events->ApplyEventAndAddLogLostCans(weak, 100, 0, false);
    EXPECT_EQ(weak.slotOutside.foundCans, 0) << "100 % at street 1 loses them all";
}

TEST_F(CyclicEventsTest, ItemChancesRiseWithEveryMissAndAreShared) {
    Read(scavengingtest::Periods({{"p0", "10", "1", "none"}}), scavengingtest::Drops({{"common", "-1", "5"}, {"rare", "100", "0"}}));
    const auto common = My_Enums::ItemRarity::common;
    // Each miss adds the row's 5 to the starting -1, giving 4, 9 and 14. The chance is kept in the
    // manager and not per hobo.
    for (float expected : {4.0f, 9.0f, 14.0f}) {
        EXPECT_FALSE(events->EventTryDropItem(0));
        EXPECT_FLOAT_EQ(events->currentDropChance[common], expected);
    }
    // Above 100, so the roll cannot miss.
    events->currentDropChance[common] = 101;
    EXPECT_TRUE(events->EventTryDropItem(0));
    EXPECT_FLOAT_EQ(events->currentDropChance[common], -1) << "a hit resets the chance";
    EXPECT_THROW(events->EventTryDropItem(5), std::runtime_error);
    EXPECT_THROW(events->EventTryDropItem(1), std::runtime_error) << "no drop row for uncommon";

    // Found items come from the item factory; without one nothing is found and no line is written.
    ThisHuman& hobo = Hobo(1);
    // Set before both calls, so that the missing factory and not a missed roll explains the empty
    // result.
    events->currentDropChance[common] = 101;
    events->ApplyEventAndAddLogDropItem(hobo, 0, 10, false);
    EXPECT_TRUE(hobo.slotOutside.foundItems.empty());
    EXPECT_TRUE(hobo.slotOutside.allInfo.empty());
    FactoryItems* items = Static_Factories::s_factoryItems.Get();
    ASSERT_NE(items, nullptr);
    events->factoryItems = items;
    logs->factoryItems = items;
    events->currentDropChance[common] = 101;
    events->ApplyEventAndAddLogDropItem(hobo, 0, 10, false);
    ASSERT_EQ(hobo.slotOutside.foundItems.size(), 1u);
    const DataItem& found = *hobo.slotOutside.foundItems[0];
    EXPECT_EQ(found.slotRarity, common);
    EXPECT_FALSE(found.Name().empty());
    ASSERT_EQ(hobo.slotOutside.allInfo.size(), 1u);
    const std::string colour = "<color=#" + Conversion::ConvertColorToHex(items->ItemGetRarityColor(common)) + ">";
    EXPECT_NE(hobo.slotOutside.allInfo[0].text->find(colour + found.Name() + "</color>."), std::string::npos)
        << *hobo.slotOutside.allInfo[0].text;
}

TEST_F(CyclicEventsTest, OutwardTimesFireBelowTheCityTimeOnlyAndSkippingDrawsNothing) {
    Read(scavengingtest::Periods({{"p0", "10", "3", "cansfound_10"}, {"p1", "30", "2", "cansfound_10"}}), commonDrop);
    ThisHuman& hobo = Hobo(0);
    SlotOutside& trip = hobo.slotOutside;
    trip.startTimestamp = 1000;
    trip.oneWayTime = 45 * 60;
    // A schedule with known times in place of a drawn one. At 150 s only the event at 100 is due,
    // worth 10 cans at street 0, and the index moves on to 200.
    trip.currentCyclicData = SlotOutside::CyclicData{0, {100, 200, 700}, 0, 600};
    events->ApplyEventsCyclicForward(hobo, 1000 + 150, false);
    EXPECT_EQ(trip.foundCans, 10);
    EXPECT_EQ(trip.currentCyclicData->index, 1);
    // The clock is now 3200 s in, but the outward leg stops at 2700, so period 2 (1800 to 3000) is
    // entered and only partly used.
    events->ApplyEventsCyclicForward(hobo, 1000 + 45 * 60 + 500, true);
    EXPECT_EQ(trip.foundCans, 10) << "skipped events find nothing";
    EXPECT_EQ(trip.currentCyclicEvent, 2) << "periods 1 and 2 were entered, period 3 lies past the turn";
    EXPECT_EQ(trip.currentCyclicData->start, 1800);
    const SlotOutside::CyclicData& left = *trip.currentCyclicData;
    if (left.index != -1) {
        EXPECT_GE(left.times[static_cast<std::size_t>(left.index)], 2700) << "only times below 2700 s fired";
    }
}

TEST_F(CyclicEventsTest, ASavedScheduleOutsideItsTimesEndsWithALogLine) {
    Read(scavengingtest::Periods({{"p0", "10", "1", "cansfound_10"}}), commonDrop);
    ThisHuman& hobo = Hobo(0);
    hobo.slotOutside.startTimestamp = 1000;
    hobo.slotOutside.oneWayTime = 60;
    hobo.slotOutside.returns = true;
    // Index 7 points past the two times, as a damaged save might; used as it is, it would read
    // outside the vector. The schedule is ended with -1 and no event is applied.
    hobo.slotOutside.currentCyclicData = SlotOutside::CyclicData{7, {1, 2}, 0, 60};
    events->ApplyEventsCyclicBackwards(hobo, 1100, false);
    EXPECT_EQ(hobo.slotOutside.currentCyclicData->index, -1);
    EXPECT_EQ(hobo.slotOutside.foundCans, 0);
    EXPECT_TRUE(headless.log().ContainsError("points at event time 7 of 2"));
}

}  // namespace
