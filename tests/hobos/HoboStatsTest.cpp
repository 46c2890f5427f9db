/*
 * Checks how a hobo's effective stats follow from his base points, the items he wears and the cap
 * of his level. The setters for base stats and items, and the single steps up and down, recompute
 * statsFinal, while Level is a plain field that changes nothing until the next such call. The cap
 * comes from the ExpManager that the fixture sets up, so the last test removes it to see the
 * calculation fail. Helpers turn lists of five numbers into items and stat maps, in the order of
 * People::STATS.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "tests/hobos/HoboTestWorld.h"
#include "framework/registries/Static_Managers.h"

namespace {

using Stats = People::Stats;
using My_Enums::ItemType;

// An item with the given bonus on each of the five stats, in stat order.
std::shared_ptr<DataItem> Item(std::vector<int> bonus, bool inited = true) {
    auto item = std::make_shared<DataItem>();
    item->slotName = "thing";
    item->dataInited = inited;
    // The list needs at least five values, as it is indexed without a check.
    for (std::size_t i = 0; i < People::STATS.size(); ++i) item->slotStats[People::STATS[i]] = bonus[i];
    return item;
}

ThisHuman::StatMap Base(std::vector<int> points) {
    // Adds the Stats::none entry that a created hobo's map has too.
    ThisHuman::StatMap map{{Stats::none, 0}};
    for (std::size_t i = 0; i < People::STATS.size(); ++i) map[People::STATS[i]] = points[i];
    return map;
}

std::vector<int> Final(const ThisHuman& hobo) {
    std::vector<int> out;
    // at() throws if a stat is missing, so a gap cannot pass as a 0.
    for (Stats stat : People::STATS) out.push_back(hobo.statsFinal.at(stat));
    return out;
}

class HoboStats : public hobotest::HoboTest {};

// Caps: 3 at level 1, 5 at level 2, 9 at level 4.
TEST_F(HoboStats, EffectiveStatsAddWornItemsAndClampEveryStepToTheLevelCap) {
    // Clamping happens after the base and again after each item. A base of 5 at cap 3 becomes 3,
    // and a bonus of -1 then gives 2; clamping once at the end would give 4, cut to 3. At level 4,
    // alcohol gets 1 + 9 = 10 and is cut to 9.
    const struct {
        const char* what;
        int level;
        std::vector<int> base;
        // A null pointer stands for a slot with nothing in it.
        std::shared_ptr<DataItem> hat, jacket, trousers;
        std::vector<int> expected;
    } cases[] = {
        {"base only", 1, {1, 2, 3, 1, 1}, nullptr, nullptr, nullptr, {1, 2, 3, 1, 1}},
        {"base above the cap shows the cap", 1, {5, 1, 1, 9, 1}, nullptr, nullptr, nullptr, {3, 1, 1, 3, 1}},
        {"a bonus on a capped stat adds nothing",
         1,
         {3, 1, 1, 1, 1},
         Item({2, 1, 0, 0, 0}),
         nullptr,
         nullptr,
         {3, 2, 1, 1, 1}},
        {"bonuses of all three slots add up",
         2,
         {1, 1, 1, 1, 1},
         Item({1, 0, 0, 0, 0}),
         Item({1, 0, 0, 0, 2}),
         Item({0, 0, 1, 0, 1}),
         {3, 1, 2, 1, 4}},
        {"the cap applies before the items, each step apart",
         1,
         {5, 1, 1, 1, 1},
         Item({-1, 0, 0, 0, 0}),
         nullptr,
         nullptr,
         {2, 1, 1, 1, 1}},
        {"a negative bonus stops at 0", 1, {1, 1, 1, 1, 1}, nullptr, Item({-3, 0, 0, 0, 0}), nullptr, {0, 1, 1, 1, 1}},
        {"a record never generated adds nothing",
         1,
         {1, 1, 1, 1, 1},
         Item({2, 2, 2, 2, 2}, false),
         nullptr,
         nullptr,
         {1, 1, 1, 1, 1}},
        {"a higher level raises the cap",
         4,
         {10, 1, 1, 1, 1},
         Item({0, 9, 0, 0, 0}),
         nullptr,
         nullptr,
         {9, 9, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ThisHuman& hobo = MakeHobo();
        // The level has to be set before the last setter runs, or statsFinal would still show the
        // old cap.
        hobo.Level = c.level;
        hobo.stats(Base(c.base));
        hobo.itemsWear({c.hat, c.jacket, c.trousers});
        EXPECT_EQ(Final(hobo), c.expected);
        EXPECT_EQ(hobo.statsFinal.at(Stats::none), 0);
    }
}

TEST_F(HoboStats, WearingAndTakingOffRecomputes) {
    ThisHuman& hobo = MakeHobo();
    hobo.stats(Base({1, 1, 1, 1, 1}));
    // The jacket is slot 1. Its bonus lifts street from 1 to 3, exactly the cap at level 1.
    hobo.ItemWear(ItemType::jacket, Item({0, 0, 0, 2, 0}));
    EXPECT_EQ(Final(hobo), (std::vector<int>{1, 1, 1, 3, 1}));
    EXPECT_TRUE(hobo.itemsWear()[1]);
    hobo.ItemWear(ItemType::hat, Item({1, 0, 0, 0, 0}));
    // Taking off the jacket removes its bonus of 2 and leaves the hat's point on scrap.
    hobo.ItemWearUndo(ItemType::jacket);
    EXPECT_FALSE(hobo.itemsWear()[1]);
    EXPECT_EQ(Final(hobo), (std::vector<int>{2, 1, 1, 1, 1}));
    // There are three slots, 0 to 2, so slot 3 must throw.
    EXPECT_THROW(hobo.ItemWear(static_cast<ItemType>(3), Item({0, 0, 0, 0, 0})), std::out_of_range);
}

TEST_F(HoboStats, StatStepsStayBetweenOneAndTheCap) {
    ThisHuman& hobo = MakeHobo();
    // Base points are stored as given, even street's 4 above the cap of 3.
    hobo.stats(Base({1, 2, 3, 4, 1}));
    hobo.IncreaseStat(Stats::scrap);
    hobo.IncreaseStat(Stats::tabaco);  // at the cap of 3
    // A step up at or above the cap does nothing; in particular it does not pull 4 down to 3.
    hobo.IncreaseStat(Stats::street);  // above it
    EXPECT_EQ(hobo.stats().at(Stats::scrap), 2);
    EXPECT_EQ(hobo.stats().at(Stats::tabaco), 3);
    EXPECT_EQ(hobo.stats().at(Stats::street), 4);
    EXPECT_EQ(hobo.statsFinal.at(Stats::scrap), 2);

    hobo.DecreaseStat(Stats::alcohol);
    // The first step took alcohol from 2 to 1, and this one finds it at the lower limit.
    hobo.DecreaseStat(Stats::alcohol);
    hobo.DecreaseStat(Stats::storage);
    EXPECT_EQ(hobo.stats().at(Stats::alcohol), 1);
    EXPECT_EQ(hobo.stats().at(Stats::storage), 1);
    EXPECT_EQ(hobo.statsFinal.at(Stats::alcohol), 1);

    hobo.Level = 2;  // the cap grows to 5
    hobo.IncreaseStat(Stats::street);
    EXPECT_EQ(hobo.stats().at(Stats::street), 5);
    EXPECT_EQ(hobo.statsFinal.at(Stats::street), 5);
}

TEST_F(HoboStats, WithoutTheExperienceRulesTheCapIsUnknown) {
    // Made while the ExpManager still exists, so the failure below comes from the recalculation
    // and not from creation.
    ThisHuman& hobo = MakeHobo();
    world().Destroy(world().Find("ExpManager"));
    // The registry is looked at after a step, once the destruction has taken effect.
    headless.Step();
    ASSERT_EQ(Static_Managers::ExpManager(), nullptr);
    try {
        hobo.StatsFinalSetUp();
        FAIL() << "no failure";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("No ExpManager"), std::string::npos);
    }
}

}  // namespace
