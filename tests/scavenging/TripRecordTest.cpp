/*
 * Checks the times a SlotOutside derives from its start timestamp and one-way time, and that a
 * default-made record reads as overdue, with nothing left to collect.
 */
#include <gtest/gtest.h>

#include "scavenging/SlotOutside.h"

namespace {

struct Times {
    std::int64_t now, city, back, way, due;
};

TEST(SlotOutside, DerivedTimesBeforeAtAndAfterTheTurn) {
    SlotOutside trip;
    trip.startTimestamp = 100;
    trip.oneWayTime = 60;
    // Start 100 and one-way time 60 put the turn at 160 and the end at 220. At 190 the city time
    // stays capped at 60 and 30 s are left. Past the end, back and due go negative while way stops
    // at 0.
    const Times cases[] = {
        {100, 0, 60, 0, 120},   {130, 30, 60, 30, 90},  {160, 60, 60, 60, 60},
        {190, 60, 30, 30, 30},  {220, 60, 0, 0, 0},     {230, 60, -10, 0, -10},
    };
    for (const Times& c : cases) {
        SCOPED_TRACE(c.now);
        EXPECT_EQ(trip.GetCityTime(c.now), c.city);
        EXPECT_EQ(trip.GetReturnTime(c.now), c.back);
        EXPECT_EQ(trip.GetCurrentWayTime(c.now), c.way);
        EXPECT_EQ(trip.GetBackToShelterTime(c.now), c.due);
    }
}

TEST(SlotOutside, AFreshRecordIsNeverDueAndHoldsNothing) {
    const SlotOutside fresh;
    EXPECT_LT(fresh.GetBackToShelterTime(1'700'000'000), 0);
    EXPECT_TRUE(fresh.CollectedAllItems());
    ASSERT_TRUE(fresh.currentCyclicData);
    EXPECT_EQ(*fresh.currentCyclicData, (SlotOutside::CyclicData{0, {}, 0, 0}));

    SlotOutside cans;
    cans.foundCans = 1;
    EXPECT_FALSE(cans.CollectedAllItems());
    SlotOutside item;
    item.foundItems.push_back(std::make_shared<DataItem>());
    EXPECT_FALSE(item.CollectedAllItems());
}

}  // namespace
