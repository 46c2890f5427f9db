/*
 * Checks two separate things. A scene that brings its own ShelterAttackManager is loaded twice,
 * and the first manager must stay the registered one while the copy goes. FighterStats must lower
 * its full bar only when respawned, not when merely copied.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/FighterStats.h"
#include "combat/ShelterAttackManager.h"
#include "framework/registries/Static_Managers.h"
#include "tests/support/HeadlessWorld.h"

namespace {

class ShelterAttackManagerTest : public testsupport::WorldTest {};

TEST_F(ShelterAttackManagerTest, OneInstanceSurvivesSceneLoadsAndASecondCopyGoes) {
    // The builder runs on each load of the scene, so the second load adds another manager beside
    // the survivor.
    world().RegisterScene("Main", {[](platform::Scene&) {
        platform::World::Get().CreateGameObject("Attacks").AddComponent<ShelterAttackManager>();
    }});
    world().LoadScene("Main");
    ShelterAttackManager* first = Static_Managers::ShelterAttackManager();
    ASSERT_NE(first, nullptr);
    world().LoadScene("Main");   // brings a second copy
    headless.Step();
    EXPECT_EQ(Static_Managers::ShelterAttackManager(), first);
    EXPECT_EQ(world().FindObjectsOfType<ShelterAttackManager>().size(), 1u);
}

TEST(FighterStatsTest, ARespawnStartsWithAFullBarAtTheRemainingHitPointsAndACopyStaysACopy) {
    FighterStats hurt;
    hurt.Id = FighterType::Rat2;
    hurt.Type = EnemyType::Animal;
    hurt.Hp = 30;
    hurt.MaxHp = 50;
    hurt.Dmg = 4;
    // Hurt at 30 of 50, the fighter respawns at 30 of 30.
    const FighterStats fresh = hurt.Respawned();
    EXPECT_EQ(fresh.Hp, 30);
    EXPECT_EQ(fresh.MaxHp, 30);
    EXPECT_EQ(fresh.Id, FighterType::Rat2);
    EXPECT_EQ(fresh.Dmg, 4);
    // A vector that grows copies its fighters: none of them may heal.
    std::vector<FighterStats> fighters{hurt};
    // Asking for more than the capacity forces a new buffer, so the element really is transferred.
    fighters.reserve(fighters.capacity() + 1);
    EXPECT_EQ(fighters[0].MaxHp, 50);
    const FighterStats copy = hurt;
    EXPECT_EQ(copy.MaxHp, 50);
    const FighterStats empty;
    EXPECT_EQ(empty.Id, FighterType::None);
    EXPECT_EQ(empty.Type, EnemyType::Hobo);
    EXPECT_EQ(static_cast<int>(FighterType::Hobo), 100);
}

} // namespace
