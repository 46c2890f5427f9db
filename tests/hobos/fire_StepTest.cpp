// Fires stepped by whole clock seconds, in the game's own main scene.

#include <gtest/gtest.h>

#include "framework/content/ContentDataTable.h"
#include "hobos/ThisHumanUI.h"
#include "platform/ui/Button.h"
#include "tests/hobos/fire_Scene.h"
#include "tests/hobos/HoboTestWorld.h"

namespace {

class FireStepTest : public firetest::FireScene {};

// Three hours closed ignite a pending fire without burning it; the next second burns; ten hours
// burn every place out in one step with one damage hit, and the fire ends on the step after.
TEST_F(FireStepTest, AClosedGapIsOneStep) {
    fires->MakeFireInRoom(Room(), false);
    ASSERT_EQ(stages, (std::vector<std::string>{"start"}));
    const float life = fires->_fireLifeTimeSec;
    ASSERT_GT(fires->_waitForFireTimeSec, 0);
    EXPECT_FALSE(Room().IsBurning());
    EXPECT_TRUE(Room().HasFire());
    EXPECT_TRUE(Places().smoke->IsActiveSelf());
    const float hp = hobos[0]->hpCurrent();

    fires->TickTime(3 * 3600);
    EXPECT_TRUE(Room().IsBurning());
    for (const auto& place : Places().fireInRoom) {
        EXPECT_FLOAT_EQ(place->fireLifeTime(), life) << "ignition burns nothing";
        EXPECT_TRUE(place->gameObject().IsActiveSelf());
    }
    for (ThisHuman* hobo : hobos) {
        EXPECT_TRUE(hobo->IsPanicking());
        EXPECT_FALSE(hobo->workDestination);
    }
    EXPECT_FLOAT_EQ(hobos[0]->hpCurrent(), hp - fires->_decreaseHpByFire) << "one hit for the whole gap";

    fires->TickTime(1);
    for (const auto& place : Places().fireInRoom) EXPECT_FLOAT_EQ(place->fireLifeTime(), life - 1);

    fires->TickTime(10 * 3600);
    for (const auto& place : Places().fireInRoom) EXPECT_EQ(place->fireLifeTime(), 0);
    EXPECT_TRUE(fires->IsInFire(Room())) << "a place that went out in this step still burned in it";
    EXPECT_FLOAT_EQ(hobos[0]->hpCurrent(), hp - 2 * fires->_decreaseHpByFire);
    fires->TickTime(1);
    EXPECT_FALSE(fires->IsInFire(Room()));
    EXPECT_FALSE(Places().smoke->IsActiveSelf());
    EXPECT_EQ(stages, (std::vector<std::string>{"start", "finish"}));
    for (ThisHuman* hobo : hobos) {
        EXPECT_FALSE(hobo->IsPanicking());
        EXPECT_TRUE(hobo->workDestination) << "back to his place";
    }
}

// The frames step by the clock: a second of play is one step, the first frame only stores the time.
TEST_F(FireStepTest, TheClockDrivesTheSteps) {
    fires->MakeFireInRoom(Room(), true);
    headless.clock().Advance(2);
    headless.StepFrames(3);
    ASSERT_TRUE(Room().IsBurning());
    const float before = Place(0).fireLifeTime();
    headless.clock().Advance(5);
    headless.StepFrames(3);
    EXPECT_NEAR(Place(0).fireLifeTime(), before - 5, 1.01f);
}

// A fought place burns down the multiplier faster; while water pours it does not burn at all.
TEST_F(FireStepTest, AHoseSpeedsTheBurnAndWaterStopsIt) {
    fires->MakeFireInRoom(Room(), true);
    fires->TickTime(1);
    ASSERT_TRUE(Room().IsBurning());
    ASSERT_EQ(Places().fireInRoom.size(), 2u);
    ThisHuman& fighter = *hobos[0];
    ASSERT_TRUE(fighter.ui->headFogExtinguisher->IsActiveSelf());
    ASSERT_TRUE(fighter.HumanFireWaterStart());
    ThisFire* fought = Places().FireGetChoked(fighter.gameObject());
    ASSERT_TRUE(fought);
    ThisFire* free = fought == &Place(0) ? &Place(1) : &Place(0);
    const float life = fought->fireLifeTime();
    fires->TickTime(1);
    EXPECT_FLOAT_EQ(fought->fireLifeTime(), life - fires->_fireDeltaTimeMultiplier);
    EXPECT_FLOAT_EQ(free->fireLifeTime(), life - 1);
    EXPECT_FALSE(fighter.IsPanicking());

    income->currentWater = 1;
    ASSERT_TRUE(fought->PourWaterOnFire());
    EXPECT_EQ(income->currentWater, 0);
    EXPECT_EQ(fought->fireLifeTime(), 0) << "out at once";
    EXPECT_FALSE(fought->human());
    EXPECT_TRUE(fighter.IsPanicking()) << "his place went out: he panics again";
    EXPECT_FALSE(fought->buttonFire->gameObject().IsActiveSelf());
    income->currentWater = 5;
    EXPECT_FALSE(fought->PourWaterOnFire()) << "a second tap spends no second bottle";
    EXPECT_EQ(income->currentWater, 5);
    fought->ButtonFire();
    EXPECT_FALSE(fought->buttonWater->gameObject().IsActiveSelf());
    fires->TickTime(1);
    EXPECT_EQ(fought->fireLifeTime(), 0);
    headless.StepFrames(120);  // the water lands
    EXPECT_FALSE(fought->pouringWater);
    EXPECT_FALSE(fought->gameObject().IsActiveSelf());
}

// Without water the flame's water button asks for the buy popup instead of pouring.
TEST_F(FireStepTest, NoWaterMeansNoPour) {
    fires->MakeFireInRoom(Room(), true);
    fires->TickTime(1);
    income->currentWater = 0;
    EXPECT_FALSE(Place(0).PourWaterOnFire());
    EXPECT_EQ(income->currentWater, 0);
    EXPECT_NE(Place(0).fireLifeTime(), 0);
}

// Settings that make no fire are refused when the scene is built.
TEST(FireSettingsTest, SettingsThatMakeNoFireAreRefused) {
    const struct {
        const char* key;
        double value;
    } cases[] = {{"fireChanceDivisor", 0}, {"fireChanceDivisor", -1}, {"fireFrequencyTimeM", 0}, {"fireLifeTimeM", 0},
                 {"decreaseHpByFireTimeSec", 0}, {"fireChance", -5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
        std::vector<std::pair<std::string, double>> rows{{"fireChance", 40}, {"fireFrequencyTimeM", 2},
                                                         {"fireChanceDivisor", 2}, {"fireDeltaTimeMultiplier", 3},
                                                         {"fireLifeTimeM", 1}, {"decreaseHpByFire", 5},
                                                         {"decreaseHpByFireTimeSec", 3}, {"waitForFireTimeM", 1}};
        nlohmann::json data = nlohmann::json::array();
        for (auto& [id, value] : rows) data.push_back({{"id", id}, {"value", id == c.key ? c.value : value}});
        const ContentDataTable table = hobotest::Table("fireSettings", {{"id", "Text"}, {"value", "Number"}}, data);
        EXPECT_THROW(ManagerEventsTabaco::ValidateSettings(table), std::runtime_error);
    }
}

}  // namespace
