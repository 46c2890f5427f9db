/*
 * Sends hobos out through the street and checks when they come back, what they find and what gets
 * written to their trip. SentOut puts the clock at the test's start and begins a trip, whose start
 * or one-way time a test may then overwrite. FrameAfter runs one frame at a chosen second, and
 * that update catches the trip up; ClockAfter moves the time alone, for calls made between frames.
 * The minutes the street reports for a return collect in minutesBack.
 */
#include <gtest/gtest.h>

#include "framework/events/GameEventBus.h"
#include "framework/registries/Static_Managers.h"
#include "tests/scavenging/TripScene.h"

namespace {

using scavengingtest::TimedEvents;

class TripTest : public scavengingtest::TripScene {};

// Counts HOBO_RETURN on the event bus, a separate signal from the minutes the street itself
// reports.
class ReturnLog : public platform::Component {
public:
    int returns = 0;
    void OnReturn(GameEvent&) { ++returns; }
};

TEST_F(TripTest, AZeroLengthTripReturnsInItsFirstUpdate) {
    auto& log = headless.Create("Returns").AddComponent<ReturnLog>();
    Static_Managers::GameEventBus()->Register(GameEventType::HOBO_RETURN, GameEventCallback::Bind(&log, &ReturnLog::OnReturn));
    ThisHuman& hobo = SentOut(0);
    EXPECT_TRUE(hobo.inStreet());
    EXPECT_TRUE(street->IsOutside(hobo.gameObject()));
    // No time has passed since the start, yet this one update writes both the turn and the return.
    FrameAfter(0);
    EXPECT_TRUE(AtTheBackDoor(hobo));
    EXPECT_EQ(minutesBack, std::vector<int>{0});
    EXPECT_EQ(log.returns, 1);
    EXPECT_TRUE(Has(hobo, "starts returning to shelter."));
    EXPECT_TRUE(Has(hobo, "returned to shelter."));
}

TEST_F(TripTest, TripLengthsAndReportedMinutes) {
    ThisHuman& hobo = SentOut(12.9f);
    EXPECT_EQ(hobo.slotOutside.oneWayTime, 720) << "fractions of a minute are dropped";
    struct Case {
        std::int64_t oneWay;
        int minutes;
    };
    std::int64_t offset = 0;
    // The report is the one-way time rounded to the nearest minute, halves up: 89 s is 1.48 and
    // gives 1, 90 s is 1.5 and gives 2.
    for (const Case c : {Case{29, 0}, {30, 1}, {89, 1}, {90, 2}}) {
        SCOPED_TRACE(c.oneWay);
        minutesBack.clear();
        ThisHuman& out = SentOut(1, 0, -21);
        // Each trip starts where the last one ended (0, 58, 118, 296 s), so the frames move
        // forward in time although SentOut sets the clock back.
        out.slotOutside.startTimestamp = start + offset;
        out.slotOutside.oneWayTime = c.oneWay;
        FrameAfter(offset + 2 * c.oneWay);
        EXPECT_TRUE(AtTheBackDoor(out));
        EXPECT_EQ(minutesBack, std::vector<int>{c.minutes});
        offset += 2 * c.oneWay;
    }
}

TEST_F(TripTest, ARecallShortensTheWayBack) {
    ThisHuman& hobo = SentOut(10);
    FrameAfter(100);
    ClockAfter(100);
    street->ScevengerReturn(hobo);
    EXPECT_TRUE(hobo.slotOutside.returns);
    // The way back takes as long as the way gone so far: 100 s out and 100 s back end the trip at
    // 200 instead of 1200.
    EXPECT_EQ(hobo.slotOutside.oneWayTime, 100);
    FrameAfter(199);
    EXPECT_TRUE(hobo.inStreet()) << "still on his way back";
    FrameAfter(200);
    EXPECT_TRUE(AtTheBackDoor(hobo));
    EXPECT_EQ(minutesBack, std::vector<int>{2});
}

TEST_F(TripTest, ALongClosureIsCaughtUpInOneUpdate) {
    // A sure find after 30 s, and rows at and after the turn, which never fire.
    UseTimed(TimedEvents({{"0.5", "100", "5", "5"}, {"2", "100", "7", "8"}, {"3", "100", "7", "8"}}));
    UseCyclic(scavengingtest::Periods({{"p0", "1", "2", "cansfound_10"}, {"event_back", "0", "3", "cansfound_10"}}));
    ThisHuman& hobo = SentOut(2, 3);
    // Ten hours against a trip of four minutes, so the finds, the turn and the return all fall
    // into this single update.
    FrameAfter(10 * 3600);
    ASSERT_TRUE(AtTheBackDoor(hobo));
    // 5 + 5 * 3 * 10 / 100 = 6 from the row; 13 from each of 2 + 2 (the second period) + 3 cyclic events.
    EXPECT_EQ(hobo.slotOutside.foundCans, 6 + 13 * 7);
    const auto& log = hobo.slotOutside.allInfo;
    ASSERT_GE(log.size(), 3u);
    // The way out is written before the way back, and every line lies within the one-way distance.
    bool back = false;
    // A line's time is the distance from the shelter in seconds. Once a line of the way back is
    // seen, none of the way out may follow.
    for (const auto& line : log) {
        EXPECT_FALSE(back && !line.back) << *line.text;
        back = back || line.back;
        EXPECT_TRUE(line.time >= 0 && line.time <= 120) << *line.text;
    }
    EXPECT_NE(log.back().text->find("returned to shelter."), std::string::npos);
    EXPECT_EQ(log.back().time, 0);
}

TEST_F(TripTest, ASpeedUpSkipsOnlyItsOwnTrip) {
    UseTimed(TimedEvents({{"1", "100", "4", "4"}}));
    ThisHuman& fast = SentOut(16);
    ThisHuman& other = SentOut(16, 0, -22);
    fast.slotOutside.oneWayTime = 1000;
    other.slotOutside.oneWayTime = 1000;
    FrameAfter(10);
    // Both are past their timed find now, without a frame to apply it.
    ClockAfter(1000);
    // With 1000 s left, more than the interval of 300, the start moves back by half of that. The
    // trip then stands at 1500 s, past its find at 60 s.
    street->SpeedUp(fast, 300);
    EXPECT_EQ(fast.slotOutside.startTimestamp, start - 500) << "half of the 1000 s left";
    EXPECT_EQ(fast.slotOutside.foundCans, 0) << "its find was passed over";
    FrameAfter(1000);
    EXPECT_EQ(other.slotOutside.foundCans, 4) << "the other trip found its cans";

    // Within the interval the rest goes at once, with a returned line at the time that was left.
    ClockAfter(1300);
    // The trip now stands at 1300 + 500 = 1800 of 2000 s, so the 200 s left fit in the interval.
    ASSERT_EQ(fast.slotOutside.GetReturnTime(ManagerTime::Now()), 200);
    street->SpeedUp(fast, 300);
    EXPECT_TRUE(AtTheBackDoor(fast));
    ASSERT_FALSE(fast.slotOutside.allInfo.empty());
    EXPECT_EQ(fast.slotOutside.allInfo.back().time, 200);
    EXPECT_NE(fast.slotOutside.allInfo.back().text->find("returned to shelter."), std::string::npos);
    EXPECT_TRUE(street->IsOutside(other.gameObject()));
}

TEST_F(TripTest, CollectingCreditsTheCansAtOnce) {
    ThisHuman& hobo = SentOut(0, 0);
    hobo.slotOutside.foundCans = 7;
    FrameAfter(1);
    ASSERT_TRUE(AtTheBackDoor(hobo));
    const int before = income->currentCans;
    hobo.CollectCans();
    EXPECT_EQ(income->currentCans, before + 7) << "credited before the icons land";
    EXPECT_EQ(hobo.slotOutside.foundCans, 0);
    EXPECT_NE(hobo.slotOutside.allInfo.back().text->find("Collected"), std::string::npos);
}

}  // namespace
