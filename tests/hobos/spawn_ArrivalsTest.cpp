#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "tests/hobos/queue_TestWorld.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/Whereabouts.h"

namespace {

// Arrivals every minute of the game clock; the fixture's first frame started the clock at START.
class SpawnTest : public queuetest::QueueTest {
protected:
    static constexpr std::int64_t MINUTE = 60;
    // Rolls that always fail or always succeed, whatever the random draw.
    void Never() { spawn->_spawnChance = spawn->_spawnChanceIncrease = 0; }
    void Always() { spawn->_spawnChance = 200; }
};

TEST_F(SpawnTest, TheSettingsGiveTheIntervalAndTheChances) {
    EXPECT_EQ(spawn->spawnTimeS, 60);
    EXPECT_FLOAT_EQ(spawn->_spawnChance, 30);
    EXPECT_FLOAT_EQ(spawn->_spawnChanceIncrease, 10);
    EXPECT_EQ(Static_Managers::ManagerSpawn(), spawn);
}

// The failed rolls after which the chance reaches 100 percent, and the closed game's interval.
TEST_F(SpawnTest, AssuredArrivalComesAfterTheFailedRollsThatFillTheChance) {
    const struct {
        float chance, increase;
        int rolls;
    } cases[] = {{30, 10, 7}, {40, 20, 3}, {0, 30, 3}, {90, 10, 1}, {99.5f, 0.25f, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chance << " + " << c.increase);
        spawn->_spawnChance = c.chance;
        spawn->_spawnChanceIncrease = c.increase;
        EXPECT_EQ(spawn->NumberOfChancesToGetAssuredSpawn(), c.rolls);
        EXPECT_FLOAT_EQ(spawn->SpawnTimeInterval(), static_cast<float>(c.rolls * 60));
    }
}

// 30 percent and 10 more per failure: after 7 failures every roll brings a hobo.
TEST_F(SpawnTest, SevenFailedRollsMakeTheEighthCertain) {
    for (int trial = 0; trial < 40; ++trial) {
        spawn->spawnFails = 7;
        spawn->TrySpawn(true);
        ASSERT_EQ(spawn->spawnFails, 0) << trial;
        queue->DeleteAllQueue();
    }
    Never();
    spawn->TrySpawn(true);
    spawn->TrySpawn(true);
    EXPECT_EQ(spawn->spawnFails, 2);
    EXPECT_EQ(queue->HumansInQueueCount(), 0);
}

// One roll per interval, the first an interval after the clock became valid.
TEST_F(SpawnTest, OneRollPerIntervalOfTheClock) {
    Never();
    EXPECT_EQ(spawn->lastSpawnTime, START);
    const struct {
        std::int64_t at;
        int fails;
    } frames[] = {{START + 59, 0}, {START + 60, 1}, {START + 60, 1}, {START + 119, 1}, {START + 121, 2}};
    for (const auto& f : frames) {
        FrameAt(f.at);
        EXPECT_EQ(spawn->spawnFails, f.fails) << f.at - START;
    }
    EXPECT_EQ(spawn->lastSpawnTime, START + 120);
}

// A full queue rolls nothing and keeps no backlog: the next roll is a whole interval later.
TEST_F(SpawnTest, AFullQueueMakesNoRoll) {
    while (queue->IsFreeSpaceInQueue()) queue->AddNewToQueue();
    Never();
    spawn->spawnFails = 3;
    FrameAt(START + 10 * MINUTE);
    EXPECT_EQ(spawn->spawnFails, 3);
    EXPECT_EQ(spawn->lastSpawnTime, START + 10 * MINUTE);

    Whereabouts::Leave(*queue->queue()[4].human->GetComponent<ThisHuman>(), true, humans);
    FrameAt(START + 10 * MINUTE + 59);  // the place is let go of; the interval is not over
    EXPECT_EQ(spawn->spawnFails, 3);
    FrameAt(START + 11 * MINUTE);
    EXPECT_EQ(spawn->spawnFails, 4);
}

// Paused for three intervals: the next three frames roll once each. The first two newcomers are
// already waiting in the queue; the third walks in from the spawn place.
TEST_F(SpawnTest, APauseOfThreeIntervalsCatchesUpOneRollAFrame) {
    Always();
    ClockAt(START + 3 * MINUTE);
    headless.Step();
    headless.Step();
    EXPECT_EQ(queue->HumansInQueueCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const ThisHuman& h = *queue->queue()[static_cast<std::size_t>(i)].human->GetComponent<ThisHuman>();
        EXPECT_FLOAT_EQ(h.transform().GetPosition().x, queue->queue()[static_cast<std::size_t>(i)].position.x);
    }
    headless.Step();
    ASSERT_EQ(queue->HumansInQueueCount(), 3);
    const ThisHuman& walker = *queue->queue()[2].human->GetComponent<ThisHuman>();
    EXPECT_TRUE(walker.inQueue());
    EXPECT_NEAR(walker.transform().GetPosition().x, -20, 0.5f);
    EXPECT_FLOAT_EQ(Agent(walker).GetDestination().x, queue->queue()[2].position.x);
    EXPECT_EQ(Sent("hobo_spawn", "place"), (std::vector<std::string>{"offline", "offline", "online"}));
    EXPECT_EQ(newHobos, 3);
    EXPECT_EQ(spawn->lastSpawnTime, START + 3 * MINUTE);

    headless.Step();
    EXPECT_EQ(queue->HumansInQueueCount(), 3);  // caught up
}

// The closed game's arrivals: one per saved interval, into the queue, while it has room.
TEST_F(SpawnTest, TheClosedGameTurnsIntoArrivalsWhileThereIsRoom) {
    constexpr std::int64_t HOUR = 3600;
    const struct {
        const char* what;
        int queued;
        std::int64_t closedFor;
        float interval;
        int arrivals;
    } cases[] = {
        {"three hours, hourly, two places", 3, 3 * HOUR, 3600, 2},
        {"two and a half intervals", 0, 5 * HOUR / 2, 3600, 2},
        {"less than an interval", 0, HOUR - 1, 3600, 0},
        {"no interval saved", 0, 3 * HOUR, 0, 0},
        {"the clock went back", 0, -3 * HOUR, 3600, 0},
        {"a save from the far past", 0, START - 1, 1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        queue->DeleteAllQueue();
        for (int i = 0; i < c.queued; ++i) queue->AddNewToQueue();
        analytics->events.clear();
        spawn->SpawnOffline(START - c.closedFor, c.interval);
        EXPECT_EQ(queue->HumansInQueueCount(), c.queued + c.arrivals);
        EXPECT_EQ(Sent("hobo_spawn", "place"), std::vector<std::string>(static_cast<std::size_t>(c.arrivals), "offline"));
    }
}

}  // namespace
