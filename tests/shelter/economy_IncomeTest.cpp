/*
 * Drives the income manager through game-clock frames and checks what a tick does to the alcohol,
 * tobacco and scrap stocks. A frame passes the seconds since lastUpdateTime to one tick, which
 * uses up stock first and then runs production, learning, electricity and the open panels. The
 * usage rates come from FixUsage or from UpdateAllUsageAndDemand, which sums them over rooms and
 * hobos. The later tests follow the results outward: stock and demand pick a bar's boost, and the
 * cans counter climbs to its new value over a second of frames.
 */
#include <stdexcept>
#include <vector>

#include "framework/content/ContentRow.h"
#include "hobos/ExpManager.h"
#include "hobos/ThisHuman.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "shelter/ThisBar.h"
#include "shelter/ThisRoom.h"
#include "tests/shelter/economy_TestWorld.h"
#include "hobos/Whereabouts.h"

namespace {

using economytest::EconomyTest;
constexpr std::int64_t DAY = 24 * 60 * 60;

class IncomeTest : public EconomyTest {
protected:
    // Usage set by hand: no electricity decision recomputes it.
    void FixUsage(float alcohol, float tabaco, float scrap) {
        income->electricityDecision = [] {};
        income->usageAlcoholPerM = alcohol;
        income->usageTabacoPerM = tabaco;
        income->usageScrapPerM = scrap;
    }
};

// The rates are per minute and the gap is in seconds, so a stock loses rate × gap / 60. One second
// at 1.2 alcohol takes 0.02, from 40 to 39.98; 3 scrap a minute take 0.05, from 60 to 59.95.
TEST_F(IncomeTest, TicksOnceForTheWholeGap) {
    struct Case {
        const char* name;
        std::int64_t gap;
        float usage[3];     // alcohol, tobacco, scrap per minute
        float expected[3];  // stocks after the tick, from 40, 40, 60
    };
    const Case cases[] = {
        {"one second", 1, {1.2f, 0.6f, 3}, {39.98f, 39.99f, 59.95f}},
        // 30 days are 43200 minutes: 0.0005 a minute is 21.6; 1 a minute would be 43200, capped at the stock.
        {"thirty days offline", 30 * DAY, {0.0005f, 1, 0}, {18.4f, 0, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        income->currentAlcohol(40);
        income->currentTabaco(40);
        income->currentScrap(60);
        FixUsage(c.usage[0], c.usage[1], c.usage[2]);
        float seen = -1;
        platform::Subscription production = income->productionTick.Subscribe([&](float dt) { seen = dt; });
        // Read back instead of using START: the second case starts where the first one left the
        // clock, at START + 1.
        const std::int64_t from = income->lastUpdateTime;
        events.clear();
        FrameAt(from + c.gap);
        EXPECT_FLOAT_EQ(seen, static_cast<float>(c.gap));
        EXPECT_EQ(income->lastUpdateTime, from + c.gap);
        EXPECT_NEAR(income->currentAlcohol(), c.expected[0], 1e-3);
        EXPECT_NEAR(income->currentTabaco(), c.expected[1], 1e-3);
        EXPECT_NEAR(income->currentScrap(), c.expected[2], 1e-3);
        // One usage event per stock, in order, even for no use.
        ASSERT_EQ(events.size(), 3u);
        EXPECT_EQ(events[0].resource, "alcohol");
        EXPECT_EQ(events[1].resource, "tabacco");
        EXPECT_EQ(events[2].resource, "scrap");
        // The event carries the signed amount really taken: for the 30 days that is -40 tobacco,
        // not the 43200 the rate asks for.
        EXPECT_NEAR(events[1].change, c.expected[1] - 40, 1e-3);
        EXPECT_NEAR(events[2].change, c.expected[2] - 60, 1e-3);
    }
}

TEST_F(IncomeTest, NoTickWithinASecondOrWhenTheClockGoesBack) {
    FixUsage(60, 60, 60);
    int ticks = 0;
    platform::Subscription s = income->productionTick.Subscribe([&](float) { ++ticks; });
    FrameAt(START);
    // A clock that goes back must leave lastUpdateTime alone. If it moved to START - 100, the
    // frame at START + 1 would span 101 seconds and empty the 40 alcohol instead of taking 1.
    FrameAt(START - 100);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(income->lastUpdateTime, START);
    FrameAt(START + 1);
    EXPECT_EQ(ticks, 1);
    EXPECT_FLOAT_EQ(income->currentAlcohol(), 39);
}

// A step that throws ends its tick, but the interval it covered is spent: the next frames apply
// only the seconds that follow.
TEST_F(IncomeTest, AThrowingStepAppliesItsIntervalOnce) {
    FixUsage(60, 0, 0);  // one unit of alcohol a second
    income->currentAlcohol(40);
    bool fail = true;
    std::vector<float> seen;
    platform::Subscription s = income->productionTick.Subscribe([&](float dt) {
        seen.push_back(dt);
        if (fail) throw std::runtime_error("step failed");
    });
    platform::LogCapture log;
    FrameAt(START + 1);
    // The same time again: the failed tick has already moved lastUpdateTime, so the gap is zero
    // and neither the usage nor the subscriber runs a second time.
    FrameAt(START + 1);
    EXPECT_EQ(income->lastUpdateTime, START + 1);
    EXPECT_FLOAT_EQ(income->currentAlcohol(), 39);
    fail = false;
    FrameAt(START + 2);
    // One entry for the failed tick and one for the good one. A retried interval would show as a
    // third entry or as a 2.
    EXPECT_EQ(seen, (std::vector<float>{1, 1}));
    EXPECT_FLOAT_EQ(income->currentAlcohol(), 38);
    EXPECT_TRUE(log.Contains("step failed"));
}

// The steps add their names to one list, so its order is the order within the tick. Usage appears
// three times because each stock sends its own resource event.
TEST_F(IncomeTest, TickStepsRunInOrder) {
    std::vector<std::string> steps;
    bus->Register(GameEventType::RESOURCE, GameEventCallback::From([&](GameEvent&) { steps.push_back("usage"); }));
    platform::Subscription p = income->productionTick.Subscribe([&](float) { steps.push_back("production"); });
    platform::Subscription l = income->learnTick.Subscribe([&](float) { steps.push_back("learning"); });
    income->electricityDecision = [&] { steps.push_back("electricity"); };
    platform::Subscription u = income->openPanelsUpdate.Subscribe([&] { steps.push_back("panels"); });
    FrameAt(START + 2);
    EXPECT_EQ(steps, (std::vector<std::string>{"usage", "usage", "usage", "production", "learning", "electricity",
                                               "panels"}));
}

TEST_F(IncomeTest, UsageNeverTakesMoreThanTheStock) {
    // 6 a minute for 10 seconds asks for 1 unit, twice the stock of 0.5.
    FixUsage(6, 0, 0);
    income->currentAlcohol(0.5f);
    events.clear();
    income->MakeAllUsageTicks(10);
    EXPECT_FLOAT_EQ(income->currentAlcohol(), 0);
    EXPECT_FLOAT_EQ(events[0].change, -0.5f);
    events.clear();
    income->MakeAllUsageTicks(10);
    EXPECT_FLOAT_EQ(events[0].change, 0);
}

// Base 0.5 a minute, +0.25 a level, -0.1 for size 2, -0.2 for size 3; hobos 0.5 alcohol, 0.4 tobacco.
TEST_F(IncomeTest, DemandAndUsageFromRoomsAndHobos) {
    // Demand counts what a room would need with power; usage leaves out the rooms without it. Of
    // the four hobos, two are in rooms, one is on the street and one in the queue: demand takes
    // the first three, 3 × 0.5 = 1.5 alcohol, and usage the two in rooms, 2 × 0.5 = 1.
    struct RoomCase {
        Rooms::Room kind;
        int size, lvl;
        bool power;
    };
    const RoomCase cases[] = {
        {Rooms::Room::production_0, 2, 3, true},   // 2 × 0.5 × 1.5 × 0.9 = 1.35
        {Rooms::Room::bedroom_0, 3, 1, false},     // 3 × 0.5 × 0.8 = 1.2, demand only
        {Rooms::Room::school_0, 1, 2, true},       // 0.5 × 1.25 = 0.625
        {Rooms::Room::transport_0, 1, 1, true},    // lifts use none
        {Rooms::Room::entrance, 1, 1, true},
    };
    {
        platform::World::CreationBatch batch(world());
        ExpManager& exp = headless.Create("ExpManager").AddComponent<ExpManager>();
        exp.m_settings = &content.Row("expSettings");
        exp.m_expRequiredData = &content.Table("expRequired");
        for (const RoomCase& r : cases) {
            ThisRoom& room = headless.Create("Room").AddComponent<ThisRoom>();
            room.roomId = r.kind;
            room.size(r.size);
            room.lvl(r.lvl);
            room.electricity(r.power);
            // The list is picked by the row's position and not by its kind, so the totals hold
            // only if the update visits the lists used here and judges a room by its roomId. The
            // remainder keeps the index within the array.
            rooms->all[static_cast<std::size_t>(&r - cases) % rooms->all.size()]->emplace_back(&room.gameObject());
        }
        for (int i = 0; i < 4; ++i) {
            ThisHuman& human = headless.Create("Hobo").AddComponent<ThisHuman>();
            human.humanData = &content.Row("hoboSettings");
            human.humanMaleNames = &content.Table("hoboNamesMale");
            human.humanFemaleNames = &content.Table("hoboNamesFemale");
            // The last is still at the entrance: not the shelter's yet.
            if (i == 1) Whereabouts::ToStreet(human, nullptr, humans);
            else if (i == 3) Whereabouts::ToQueue(human, nullptr, humans);
            else Whereabouts::ToRoom(human, nullptr, humans);
        }
    }
    income->UpdateAllUsageAndDemand();
    EXPECT_FALSE(headless.log().ContainsError("failed"));
    EXPECT_NEAR(income->demandScrapPerM, 1.35 + 1.2 + 0.625, 1e-5);
    EXPECT_NEAR(income->usageScrapPerM, 1.35 + 0.625, 1e-5);
    EXPECT_NEAR(income->demandAlcoholPerM, 1.5, 1e-5);
    EXPECT_NEAR(income->usageAlcoholPerM, 1.0, 1e-5);
    EXPECT_NEAR(income->demandTabacoPerM, 1.2, 1e-5);
    EXPECT_NEAR(income->usageTabacoPerM, 0.8, 1e-5);

    income->usageLocked = true;
    income->UpdateAllUsageAndDemand();
    EXPECT_FLOAT_EQ(income->usageScrapPerM + income->usageAlcoholPerM + income->usageTabacoPerM, 0);
    EXPECT_NEAR(income->demandAlcoholPerM, 1.5, 1e-5);
}

// The boost changes at demand × marginValueRatio and at twice that. With a demand of 2 and a ratio
// of 10 the bounds are 20 and 40: below 20 the boost is -10, from 20 to just under 40 it is 0, and
// from 40 on it is 15.
TEST_F(IncomeTest, BarZonesAndBoosts) {
    ContentRow row;
    row.Set("marginValueRatio", ContentValue::FromNumber(10));
    row.Set("boost1", ContentValue::FromNumber(-10));
    row.Set("boost2", ContentValue::FromNumber(0));
    row.Set("boost3", ContentValue::FromNumber(15));
    ThisBar& bar = headless.Create("Bar").AddComponent<ThisBar>();
    bar.barData = &row;
    bar.initValue = 0.4f;
    headless.Step();
    income->barScrap = &bar;
    income->UpdateAllUsageAndDemand();  // no rooms: no demand
    // Stock divided by a demand of zero has no value, so -1 marks it; the boost is then 0 and the
    // bar rests at initValue.
    EXPECT_FLOAT_EQ(bar.normalizedCurrentStock(), -1);
    EXPECT_FLOAT_EQ(bar.currentBoost, 0);
    EXPECT_FLOAT_EQ(bar.targetPosition(), 0.4f);
    EXPECT_TRUE(income->IsCurrentStockOnFirstBoost());

    bar.demand(2);
    struct Case {
        float stock, boost;
    };
    for (const Case c : {Case{19.9f, -10}, Case{20, 0}, Case{39.9f, 0}, Case{40, 15}, Case{100, 15}}) {
        SCOPED_TRACE(c.stock);
        // Setting the stock is enough: it brings both the bar's boost and the manager's own boost
        // value up to date.
        income->currentScrap(c.stock);
        EXPECT_FLOAT_EQ(bar.currentBoost, c.boost);
        EXPECT_FLOAT_EQ(income->boostScrap, c.boost);
    }
    EXPECT_FLOAT_EQ(bar.targetPosition(), 1);
}

// The counter lands on its target when its second is up, whatever the gain and the frame rate.
TEST_F(IncomeTest, CansCounterReachesItsTargetInOneSecond) {
    struct Case {
        int gain;
        double frame;
    };
    for (const Case c : {Case{1, 1.0 / 60}, Case{7, 1.0 / 50}, Case{100000, 1.0 / 60}, Case{100000, 1.0 / 24}}) {
        SCOPED_TRACE(std::to_string(c.gain) + " at " + std::to_string(c.frame));
        const int target = income->currentCans + c.gain;
        income->ChangeCansValue(c.gain);
        EXPECT_EQ(income->currentCans, target);
        headless.RunFor(0.9, c.frame);
        EXPECT_LT(income->cansShown(), static_cast<float>(target));
        // One frame more than the second, because a sum of rounded frame times can fall just short
        // of it.
        headless.RunFor(0.1 + c.frame, c.frame);
        EXPECT_FLOAT_EQ(income->cansShown(), static_cast<float>(target));
    }
    // A loss shows at once.
    income->ChangeCansValue(-50);
    headless.Step();
    EXPECT_FLOAT_EQ(income->cansShown(), static_cast<float>(income->currentCans));
}

// Quarter-second frames put the counter on 500.5 and 501.5 on its way from 500 to 502.
TEST_F(IncomeTest, HudTextsRoundHalfToEven) {
    platform::ui::Text& cans = headless.Create("Cans").AddComponent<platform::ui::Text>();
    platform::ui::Text& boost = headless.Create("Boost").AddComponent<platform::ui::Text>();
    income->textAmmountCans = &cans;
    income->textAmmountBoost = &boost;
    income->GetAllBoosts();
    EXPECT_EQ(boost.GetText(), "+0%");
    income->ChangeCansValue(2);
    // The four frames put the counter at 500.5, 501, 501.5 and 502. Half to even turns 500.5 into
    // 500 and 501.5 into 502; half up would show 501 in the first frame.
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        headless.Step(0.25);
        shown.push_back(cans.GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"500", "501", "502", "502"}));
}

}  // namespace
