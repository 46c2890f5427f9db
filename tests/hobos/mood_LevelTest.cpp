#include <gtest/gtest.h>

#include "platform/time/Time.h"
#include "framework/registries/Static_Managers.h"
#include "tests/hobos/mood_TestWorld.h"

namespace {

using moodtest::MoodTest;

TEST_F(MoodTest, TheSettingsAndTheSortedBandsAreRead) {
    EXPECT_EQ(Static_Managers::ManagerMoods(), moods);
    EXPECT_FLOAT_EQ(moods->m_tickPower, 1);
    EXPECT_FLOAT_EQ(moods->m_tickIntevalSeconds, 2);
    EXPECT_FLOAT_EQ(moods->GetCurrentMoodLevel(), 50);
    ASSERT_EQ(moods->m_moods.size(), 5u);
    const float starts[] = {80, 60, 40, 20, 0};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(moods->m_moods[i].StartMoodAt, starts[i]) << i;
    EXPECT_EQ(moods->CurrentMoodIndex(), 2u) << "50 is normal";
    EXPECT_TRUE(moodEvents.empty()) << "the start band is chosen silently";
    EXPECT_EQ(quit->m_managerMoods.Get(), moods);
}

// The level moves toward the mean of the two bars' fills, each clamped to [0, 1].
TEST_F(MoodTest, TheTargetIsTheMeanOfTheClampedBarFills) {
    Sheltered();
    const struct {
        float alcohol, tabaco, start, after;
    } cases[] = {
        {1, 1, 99.5f, 100},   // full: target 100, the level is capped
        {2, 3, 99.5f, 100},   // more than full still means 100
        {0, 0, 0.5f, 0},      // empty: target 0, the level stops at 0
        {-1, -1, 10, 9},      // no demand counts as empty
        {1, 0, 49, 50},       // one full, one empty: 50
        {1, 0, 50, 50},       // at the target nothing moves
        {1, -1, 51, 50},
        {0.5f, 0.3f, 30, 31},  // target 40
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.alcohol << " / " << c.tabaco << " from " << c.start);
        Fill(c.alcohol, c.tabaco);
        moods->m_currentMoodLevel = c.start;
        moods->ForceTick();
        EXPECT_FLOAT_EQ(moods->GetCurrentMoodLevel(), c.after);
    }
}

// One whole step per tick, not limited to the target, so the level swings around it.
TEST_F(MoodTest, OneStepPerTickSwingsAroundTheTarget) {
    Sheltered();
    Fill(1, 0);  // target 50
    moods->m_tickPower = 7;
    moods->LoadMood(48, 0);
    const float levels[] = {55, 48, 55, 48};
    for (float level : levels) {
        moods->ForceTick();
        EXPECT_FLOAT_EQ(moods->GetCurrentMoodLevel(), level);
    }
}

// A tick every interval of scaled time; a frozen game does not tick and catches nothing up.
TEST_F(MoodTest, TicksFollowScaledFrameTime) {
    Sheltered();
    Fill(1, 1);
    headless.RunFor(1.9);
    EXPECT_FLOAT_EQ(moods->GetCurrentMoodLevel(), 50);
    headless.RunFor(0.2);
    EXPECT_FLOAT_EQ(moods->GetCurrentMoodLevel(), 51);
    EXPECT_LT(moods->m_timeWithoutTick, 0.2f);
    platform::Time::SetTimeScale(0);
    headless.RunFor(10);
    platform::Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(moods->GetCurrentMoodLevel(), 51);
    headless.RunFor(2.05);
    EXPECT_FLOAT_EQ(moods->GetCurrentMoodLevel(), 52) << "one tick, no catching up";
}

// Only the shelter counts: with hobos in the queue alone the tick only restarts its timer.
TEST_F(MoodTest, WithNobodyInTheShelterATickChangesNothing) {
    Queued();
    Queued();
    Fill(0, 0);
    moods->m_currentMoodLevel = 25;
    moods->m_ticksOnThisLevel = 3;
    moods->m_hoboQuitBaseChance = 101;
    moods->m_timeWithoutTick = 1.5f;
    moods->ForceTick();
    EXPECT_FLOAT_EQ(moods->GetCurrentMoodLevel(), 25);
    EXPECT_EQ(moods->GetTicksOnThisLevel(), 3);
    EXPECT_EQ(moods->m_timeWithoutTick, 0);
    EXPECT_TRUE(quitFocus.empty());
    for (const auto& q : queue->queue())
        if (q.human) {
            EXPECT_FALSE(q.human->GetComponent<ThisHuman>()->m_wannaQuit);
        }
}

// Entering a band sends one event with its id and restarts the counter; moving inside a band
// keeps counting.
TEST_F(MoodTest, EnteringABandSendsOneEventAndRestartsTheCounter) {
    Sheltered();
    Fill(0, 0);
    moods->LoadMood(42, 0);
    moods->ForceTick();  // 41: still normal
    moods->ForceTick();  // 40: still normal
    EXPECT_TRUE(moodEvents.empty());
    EXPECT_EQ(moods->GetTicksOnThisLevel(), 2);
    moods->ForceTick();  // 39: bad
    ASSERT_EQ(moodEvents, std::vector<std::string>{"bad"});
    EXPECT_EQ(moodFocus, &moods->gameObject());
    EXPECT_EQ(moods->GetTicksOnThisLevel(), 0) << "the entering tick leaves it at 0";
    moods->ForceTick();
    EXPECT_EQ(moods->GetTicksOnThisLevel(), 1);
    EXPECT_EQ(moodEvents.size(), 1u);
}

// The band of every level: its id, its arrival factor, whether hobos quit.
TEST_F(MoodTest, EachBandGivesItsIdSpawnRateAndQuitting) {
    Sheltered();
    const struct {
        float level;
        const char* id;
        float rate;
        bool canQuit;
    } cases[] = {{100, "best", 1.5f, false}, {80, "best", 1.5f, false},  {79, "good", 1.25f, false},
                 {60, "good", 1.25f, false}, {40, "normal", 1, false},    {39.5f, "bad", 0.5f, true},
                 {20, "bad", 0.5f, true},    {0, "worst", 0.25f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        moods->m_currentMoodLevel = c.level;
        moods->UpdateMoodLevel(false);
        EXPECT_EQ(moods->m_notificationMoodsId[moods->CurrentMoodIndex()], std::string(c.id));
        EXPECT_FLOAT_EQ(moods->GetCurrentHobosSpawnRate(), c.rate);
        EXPECT_FLOAT_EQ(spawn->HoboSpawnRate(), c.rate) << "the arrivals follow the band";
        EXPECT_EQ(moods->GetHobosCanQuit(), c.canQuit);
    }
}

// The arrival chance is scaled by the band: at the worst band 40 percent becomes 10.
TEST_F(MoodTest, TheBandScalesTheArrivalRoll) {
    spawn->_spawnChance = 40;
    spawn->_spawnChanceIncrease = 0;
    moods->LoadMood(0, 0);
    int arrivals = 0;
    for (int i = 0; i < 400; ++i) {
        spawn->TrySpawn(true);
        if (spawn->spawnFails == 0) ++arrivals;
        queue->DeleteAllQueue();
    }
    EXPECT_GT(arrivals, 20);
    EXPECT_LT(arrivals, 65) << "about 40 of 400";
}

// The quit chance grows with the ticks in a band that allows quitting, and is 0 elsewhere.
TEST_F(MoodTest, TheLeaveChanceGrowsWithTheTicksInAQuittingBand) {
    moods->LoadMood(10, 4);
    EXPECT_FLOAT_EQ(moods->GetHoboLeaveChance(), 30);
    moods->LoadMood(70, 4);
    EXPECT_FLOAT_EQ(moods->GetHoboLeaveChance(), 0);
}

// The load restores level and counter, choosing the band without an event; a level from outside
// the range is held within it.
TEST_F(MoodTest, LoadingTheMoodKeepsTheCounterAndSendsNoEvent) {
    moods->LoadMood(15, 9);
    EXPECT_FLOAT_EQ(moods->GetCurrentMoodLevel(), 15);
    EXPECT_EQ(moods->GetTicksOnThisLevel(), 9) << "entering the band does not lose the saved count";
    EXPECT_EQ(moods->CurrentMoodIndex(), 4u);
    moods->LoadMood(-20, 0);
    EXPECT_FLOAT_EQ(moods->GetCurrentMoodLevel(), 0);
    moods->LoadMood(250, 0);
    EXPECT_EQ(moods->CurrentMoodIndex(), 0u);
    EXPECT_TRUE(moodEvents.empty());
}

TEST(MoodSettingsTest, TheBandTableMustHaveFiveBandsCoveringZero) {
    const ContentDataRow settings = hobotest::NumberRow(
        "moodSettings", {{"tickPower", 1}, {"tickIntervalSeconds", 2}, {"hoboQuitBaseChance", 10},
                         {"hoboQuitChanceIncrease", 5}, {"startMoodLevel", 50}});
    EXPECT_NO_THROW(ManagerMoods::ValidateSettings(settings, moodtest::Bands()));
    const nlohmann::json types = {{"id", "Text"}, {"startMoodAt", "Number"}, {"newHoboSpawnRate", "Number"},
                                  {"hobosCanQuit", "Boolean"}};
    auto bands = [&](std::vector<float> starts) {
        nlohmann::json rows = nlohmann::json::array();
        for (float s : starts) rows.push_back({{"startMoodAt", s}, {"newHoboSpawnRate", 1}, {"hobosCanQuit", false}});
        return hobotest::Table("moods", types, rows);
    };
    EXPECT_THROW(ManagerMoods::ValidateSettings(settings, bands({80, 60, 40, 0})), std::runtime_error);
    EXPECT_THROW(ManagerMoods::ValidateSettings(settings, bands({80, 60, 40, 20, 10})), std::runtime_error);
    EXPECT_NO_THROW(ManagerMoods::ValidateSettings(settings, bands({80, 60, 40, 20, -5})));
    const ContentDataRow missing = hobotest::NumberRow("moodSettings", {{"tickPower", 1}});
    EXPECT_THROW(ManagerMoods::ValidateSettings(missing, moodtest::Bands()), ContentMissingKeyError);
}

}  // namespace
