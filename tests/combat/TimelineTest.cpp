#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "combat/CombatPlace.h"

namespace {

using Step = CombatPlace::Step;

// A hobo strikes every 1 against an enemy interval: the enemy turns, the whole timeline, and
// what the last step holds.
TEST(TimelineTest, TwentyHoboTurnsAgainstTheEnemysTurnsInTimeOrder) {
    struct Case {
        float enemyInterval;
        std::size_t enemyTurns;
        std::size_t steps;
        float lastTime;
        std::size_t lastStepEntries;
    };
    const Case cases[] = {
        {2, 10, 20, 20, 2},     // even steps hold the hobo first, then the enemy
        {3, 7, 21, 21, 1},      // the last enemy turn comes alone, after the twentieth hobo turn
        {20, 1, 20, 20, 2},     // one enemy turn, with the last hobo turn
        {1.5f, 14, 28, 21, 1},  // 1.5, 3, ... 21: every second one meets a hobo turn
        {25, 1, 21, 25, 1},     // one enemy turn after all hobo turns
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enemyInterval);
        const std::vector<Step> steps =
            CombatPlace::BuildTimeline(1, FighterType::Hobo, c.enemyInterval, FighterType::Rat1);
        std::size_t allies = 0, enemies = 0;
        float previous = 0;
        for (const Step& step : steps) {
            ASSERT_FALSE(step.empty());
            EXPECT_GT(step.front().Initiative, previous);
            previous = step.front().Initiative;
            for (std::size_t i = 0; i < step.size(); ++i) {
                EXPECT_EQ(step[i].Initiative, step.front().Initiative);
                (step[i].Group == SlotGroup::AllyGroup ? allies : enemies) += 1;
                // On a tie the hobo (id 100) goes before any enemy kind.
                if (i > 0) {
                    EXPECT_EQ(step[i].Group, SlotGroup::EnemyGroup);
                }
            }
        }
        EXPECT_EQ(allies, 20u);
        EXPECT_EQ(enemies, c.enemyTurns);
        EXPECT_EQ(steps.size(), c.steps);
        EXPECT_FLOAT_EQ(steps.back().front().Initiative, c.lastTime);
        EXPECT_EQ(steps.back().size(), c.lastStepEntries);
    }
}

TEST(TimelineTest, AnIntervalThatIsNotAboveZeroIsRefused) {
    for (const float interval : {0.0f, -1.0f}) {
        SCOPED_TRACE(interval);
        try {
            CombatPlace::BuildTimeline(1, FighterType::Hobo, interval, FighterType::Rat1);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "attackInterval cannot be less or equal 0");
        }
    }
}

TEST(TimelineTest, TheHigherIdMovesFirstOnATie) {
    // Two enemy kinds never meet on one place's timeline, but the tie rule reads the ids.
    const std::vector<Step> steps = CombatPlace::BuildTimeline(2, FighterType::Rat1, 2, FighterType::Policeman2);
    ASSERT_EQ(steps.size(), 20u);
    EXPECT_EQ(steps.front().front().Group, SlotGroup::EnemyGroup);  // Policeman2 (6) before Rat1 (1)
}

}  // namespace
