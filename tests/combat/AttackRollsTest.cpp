// The pure parts of the attack rolls: the weighted draw, the animal count and the police squad.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "combat/EnemyAttackManager.h"
#include "combat/PoliceAttackManager.h"
#include "combat/WeightedRandomKey.h"
#include "platform/math/Random.h"

namespace {

using Weights = std::vector<std::pair<std::string, int>>;

// Shares of 20000 draws from a fixed seed.
std::map<std::string, double> Shares(const Weights& weights) {
    // The seed is fixed so the shares come out the same on each run and the tolerance below cannot
    // fail by chance.
    platform::Random random(7);
    auto keys = ExtensionMethods::GetWeightedRandomKey(weights, random);
    std::map<std::string, double> shares;
    // With no weight there is nothing to draw, so Next is not called and the empty map stands for
    // "no keys".
    if (keys.empty()) return shares;
    constexpr int draws = 20000;
    for (int i = 0; i < draws; ++i) shares[keys.Next()] += 1.0 / draws;
    return shares;
}

TEST(WeightedRandomKeyTest, EveryKeyWithWeightGetsItsShare) {
    struct Case {
        Weights weights;
        std::map<std::string, double> expected;
    };
    // A share is the weight over the sum of the positive weights: 3, 1, 0 and 4 add up to 8, so A
    // gets 3/8 = 0.375. Zero and negative weights count as nothing, so -2 beside 2 leaves B with
    // all the draws.
    const Case cases[] = {
        {{{"A", 1}, {"B", 1}}, {{"A", 0.5}, {"B", 0.5}}},
        {{{"A", 0}, {"B", 5}}, {{"B", 1.0}}},
        {{{"A", 3}, {"B", 1}, {"C", 0}, {"D", 4}}, {{"A", 0.375}, {"B", 0.125}, {"D", 0.5}}},
        {{{"A", 7}}, {{"A", 1.0}}},
        {{{"A", -2}, {"B", 2}}, {{"B", 1.0}}},
        {{}, {}},
        {{{"A", 0}, {"B", 0}}, {}},  // nothing has weight: nothing to draw
    };
    for (const Case& c : cases) {
        const auto shares = Shares(c.weights);
        // Comparing sizes also proves that a key without weight was not drawn even once, since a
        // single draw would add it to the map.
        ASSERT_EQ(shares.size(), c.expected.size()) << c.weights.size() << " keys";
        for (const auto& [key, share] : c.expected) {
            ASSERT_TRUE(shares.contains(key)) << key;
            // Over 20000 draws a share of 0.5 has a standard deviation of about 0.0035, so 0.015
            // leaves room for roughly four of them.
            EXPECT_NEAR(shares.at(key), share, 0.015) << key;
        }
    }
}

TEST(WeightedRandomKeyTest, TheSameSeedDrawsTheSameKeys) {
    const Weights weights{{"A", 2}, {"B", 3}, {"C", 5}};
    // Two generators rather than a shared one: drawing in turn from one would give the two
    // sequences different rolls.
    platform::Random one(11), two(11);
    auto a = ExtensionMethods::GetWeightedRandomKey(weights, one);
    auto b = ExtensionMethods::GetWeightedRandomKey(weights, two);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(a.Next(), b.Next());
}

TEST(AnimalCountTest, OneAnimalPerConstantHobosRoundedUp) {
    struct Case {
        int hobos;
        float constant;
        int animals;
    };
    // Hobos divided by the constant, rounded up, and at least one: 7 / 2 = 3.5 gives 4, 0 / 3
    // still gives 1, and a constant below 1 gives more animals than hobos, 12 / 0.5 = 24.
    for (const Case c : {Case{7, 2, 4}, Case{8, 2, 4}, Case{10, 3, 4}, Case{1, 4, 1}, Case{0, 3, 1}, Case{12, 0.5f, 24}})
        EXPECT_EQ(EnemyAttackManager::CalculateCombatUnits(c.hobos, c.constant), c.animals)
            << c.hobos << " hobos, constant " << c.constant;
}

FighterStatsTemplate Police(FighterType id, int versus) {
    FighterStatsTemplate t;
    t.Id = id;
    t.Type = EnemyType::Policeman;
    t.Hp = 10;
    t.AttackInterval = 1;
    t.VersusHoboCount = versus;
    return t;
}

TEST(PoliceSquadTest, TheLargestPolicemenFirstUntilTheHobosAreMatched) {
    // The rat matches one hobo, just as Policeman2 does, so a squad that failed to filter by type
    // could pick it up.
    FighterStatsTemplate rat;
    rat.Id = FighterType::Rat1;
    rat.Type = EnemyType::Animal;
    rat.VersusHoboCount = 1;
    // In table order; the squad takes them largest first.
    const std::vector<FighterStatsTemplate> table{Police(FighterType::Policeman1, 3), rat,
                                                  Police(FighterType::Policeman2, 1), Police(FighterType::Policeman3, 5)};
    struct Entry {
        FighterType id;
        int count;
    };
    struct Case {
        int hobos;
        std::vector<Entry> squad;
    };
    // The squad may overshoot: for 7 hobos it is 5 + 3 = 8. For 2 hobos the policeman worth 3 is
    // too large, so two worth 1 come instead.
    const Case cases[] = {
        {2, {{FighterType::Policeman2, 2}}},
        {7, {{FighterType::Policeman3, 1}, {FighterType::Policeman1, 1}}},
        {9, {{FighterType::Policeman3, 1}, {FighterType::Policeman1, 1}, {FighterType::Policeman2, 1}}},
        {10, {{FighterType::Policeman3, 2}}},
        {0, {}},
    };
    for (const Case& c : cases) {
        const auto squad = PoliceAttackManager::CalculateCombatUnits(table, c.hobos);
        // Stops the test on a wrong size, because the loop below indexes the expected squad by the
        // real one's length.
        ASSERT_EQ(squad.size(), c.squad.size()) << c.hobos << " hobos";
        for (std::size_t i = 0; i < squad.size(); ++i) {
            EXPECT_EQ(std::get<2>(squad[i])->Id, c.squad[i].id) << c.hobos << " hobos, entry " << i;
            EXPECT_EQ(std::get<1>(squad[i]), c.squad[i].count) << c.hobos << " hobos, entry " << i;
        }
    }
    // No policeman small enough: no squad.
    EXPECT_TRUE(PoliceAttackManager::CalculateCombatUnits({Police(FighterType::Policeman4, 5)}, 4).empty());
}

}  // namespace
