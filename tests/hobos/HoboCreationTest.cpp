/*
 * Creates hobos from small in-memory tables and checks what they start with, then checks the rules
 * those tables must obey. MakeHobo fills in the gender, the settings row and both name tables
 * before creation runs, and creation spends the stat pool and picks a name from the shared random
 * source. That source is seeded beforehand, so a second generator with the same seed can predict
 * the results. Bad content shows up in two ways: the static validators throw, while creation
 * writes the error to the log and returns. The tables shipped with the game go through the same
 * checks at the end.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
#include <string>

#include "framework/content/ContentLibrary.h"
#include "framework/registries/Static_Managers.h"
#include "tests/hobos/HoboTestWorld.h"

namespace {

using Stats = People::Stats;
using hobotest::HoboTest;
using hobotest::NumberRow;

// Adds up the values under all keys, Stats::none included. That entry stays 0, so for a valid hobo
// the sum equals his stat pool.
int Total(const ThisHuman::StatMap& stats) {
    return std::accumulate(stats.begin(), stats.end(), 0,
                           [](int sum, const auto& entry) { return sum + entry.second; });
}

TEST_F(HoboTest, ANewHoboStartsAliveWithTheTableValues) {
    const ThisHuman& hobo = MakeHobo();
    EXPECT_TRUE(hobo.isAlive);
    EXPECT_EQ(hobo.Level, 1);
    EXPECT_EQ(hobo.CurrentExp, 0);
    EXPECT_EQ(hobo.pillUsedTime, 0);
    EXPECT_TRUE(hobo.AvailableForScavenging());
    EXPECT_FLOAT_EQ(hobo.usageAlcohol, 0.5f);
    EXPECT_FLOAT_EQ(hobo.usageTabaco, 0.25f);
    EXPECT_FLOAT_EQ(hobo.hpMax(), 80);
    EXPECT_FLOAT_EQ(hobo.hpCurrent(), 80);

    // The two ad maps have no Stats::none entry, unlike stats() and statsFinal with their six.
    // Comparing whole maps makes an extra key fail as well as a wrong value.
    const ThisHuman::StatMap fiveZeros{
        {Stats::scrap, 0}, {Stats::alcohol, 0}, {Stats::tabaco, 0}, {Stats::street, 0}, {Stats::storage, 0}};
    EXPECT_EQ(hobo.adsVatched, fiveZeros);
    EXPECT_EQ(hobo.adsToVatch, fiveZeros);
    EXPECT_EQ(hobo.learn.size(), 6u);
    for (const auto& [stat, progress] : hobo.learn) EXPECT_EQ(progress, 0.0f);
    EXPECT_EQ(hobo.stats().size(), 6u);
    EXPECT_EQ(hobo.stats().at(Stats::none), 0);
    EXPECT_EQ(hobo.statsFinal.size(), 6u);
    EXPECT_EQ(hobo.statsFinal.at(Stats::none), 0);
}

TEST_F(HoboTest, StatsAndNameFollowTheSharedRandomDraws) {
    // The same seed replayed: four extra points (pool 9) on the drawn stats, then the name.
    platform::Random replay(SEED);
    // One point on each of the five stats uses 5 of the pool of 9, which leaves the four drawn
    // below.
    ThisHuman::StatMap expected{{Stats::scrap, 1},  {Stats::alcohol, 1}, {Stats::tabaco, 1},
                                {Stats::street, 1}, {Stats::storage, 1}, {Stats::none, 0}};
    // Range(0, 5) picks an index into the five stats, so its upper bound has to be exclusive. A
    // stat may be drawn more than once.
    for (int i = 0; i < 4; ++i) ++expected[People::STATS[static_cast<std::size_t>(replay.Range(0, 5))]];
    // The name draw has to follow the four stat draws, as both come from one sequence. Range(0, 3)
    // matches the three male rows, name_0 to name_2.
    const std::string name = (*maleNames.GetRow("name_" + std::to_string(replay.Range(0, 3))))["name"].ToText();

    // This must be the first hobo of the test: any earlier draw from the shared source would shift
    // the sequence away from the replay.
    const ThisHuman& hobo = MakeHobo();
    EXPECT_EQ(hobo.stats(), expected);
    EXPECT_EQ(hobo.humanName, name);
    EXPECT_EQ(hobo.gameObject().name, name);
}

TEST_F(HoboTest, EveryStatGetsOnePointAndThePoolIsSpentExactly) {
    // 5 is the edge case with nothing left after one point per stat; 7 leaves 2 points to draw and
    // 40 leaves 35.
    for (int pool : {5, 7, 40}) {
        SCOPED_TRACE(pool);
        // MakeHobo hands out the address of hoboRow, so assigning new content to the member is
        // enough for the next hobo to read it.
        hoboRow = NumberRow("hoboSettings",
                            {{"usageAlcohol", 1}, {"usageTabaco", 1}, {"initStatsPool", pool}, {"initHPMax", 50}});
        // The shared source is not seeded again between hobos, so the twenty get different draws
        // and the rule is tried on many spreads.
        for (int n = 0; n < 20; ++n) {
            const ThisHuman& hobo = MakeHobo();
            EXPECT_EQ(Total(hobo.stats()), pool);
            for (Stats stat : People::STATS) EXPECT_GE(hobo.stats().at(stat), 1);
            if (pool == 5) {
                for (Stats stat : People::STATS) EXPECT_EQ(hobo.stats().at(stat), 1);
            }
        }
    }
}

// The two fixture tables share no name, so a name drawn from the male table would be noticed.
TEST_F(HoboTest, FemaleHobosAreNamedFromTheFemaleTable) {
    for (int n = 0; n < 10; ++n) {
        const std::string name = MakeHobo(People::Gender::female).humanName;
        EXPECT_TRUE(name == "Agnes" || name == "Mabel") << name;
    }
}

// Five stats need a point each, so a pool of 3 cannot be spent by the normal rule. Both ways in
// are tried: the validator called directly, and creation.
TEST_F(HoboTest, ATooSmallStatPoolFailsClearlyInsteadOfLooping) {
    hoboRow =
        NumberRow("hoboSettings", {{"usageAlcohol", 1}, {"usageTabaco", 1}, {"initStatsPool", 3}, {"initHPMax", 50}});
    try {
        ThisHuman::ValidateHumanData(hoboRow);
        // FAIL returns from the test at once, so the creation part below does not run if the
        // validator accepts the row.
        FAIL() << "a pool of 3 passed";
    } catch (const std::runtime_error& e) {
        // The message has to give the row, the key and the refused value, so that whoever edits
        // the content can find the cell.
        EXPECT_NE(std::string(e.what()).find("content row \"hoboSettings\": \"initStatsPool\" is 3"), std::string::npos)
            << e.what();
    }
    const ThisHuman& hobo = MakeHobo();  // creation refuses the row too, and returns
    EXPECT_TRUE(headless.log().ContainsError("\"initStatsPool\" is 3"));
    // An empty map shows that creation stopped before it handed out any points, rather than
    // leaving a hobo with some of them.
    EXPECT_TRUE(hobo.stats().empty());
}

TEST(HoboData, RowsThatCannotMakeAHoboAreRefused) {
    // Each case breaks one rule and keeps the other three values valid, so the key named in the
    // error can come from that rule alone.
    const struct {
        const char* what;
        double alcohol, tabaco, pool, hp;
        const char* key;
    } cases[] = {
        {"negative alcohol", -0.1, 1, 5, 10, "usageAlcohol"},
        {"negative tobacco", 1, -2, 5, 10, "usageTabaco"},
        {"no points", 1, 1, 0, 10, "initStatsPool"},
        {"dead on arrival", 1, 1, 5, 0, "initHPMax"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ContentDataRow row = NumberRow(
            "hoboSettings",
            {{"usageAlcohol", c.alcohol}, {"usageTabaco", c.tabaco}, {"initStatsPool", c.pool}, {"initHPMax", c.hp}});
        try {
            ThisHuman::ValidateHumanData(row);
            // ADD_FAILURE records the failure and lets the loop go on, so one accepted row does
            // not hide the cases after it.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + c.key + "\""), std::string::npos) << e.what();
        }
    }
    // These values sit at the edge and must pass: usage of 0, where negative values fail, one
    // point for each of five stats, and 1 HP, where 0 fails.
    EXPECT_NO_THROW(ThisHuman::ValidateHumanData(
        NumberRow("hoboSettings", {{"usageAlcohol", 0}, {"usageTabaco", 0}, {"initStatsPool", 5}, {"initHPMax", 1}})));
    // A missing key is reported with its own error type, apart from a value that is out of range.
    EXPECT_THROW(ThisHuman::ValidateHumanData(NumberRow("hoboSettings", {{"usageAlcohol", 0}})),
                 ContentMissingKeyError);
}

TEST(HoboData, NameTablesNeedEveryRowFromZeroUp) {
    EXPECT_NO_THROW(ThisHuman::ValidateNameTable(hobotest::Names("names", {"A", "B", "C"})));
    // An empty table leaves no row to draw a name from, so it is refused too.
    EXPECT_THROW(ThisHuman::ValidateNameTable(hobotest::Names("names", {})), std::runtime_error);

    // Names are drawn by number, below the count of rows. With two rows the draw can ask for
    // name_1, which is not here, while name_2 could not be reached.
    const ContentDataTable gap =
        hobotest::Table("names", {{"id", "Text"}, {"name", "Text"}},
                        {{{"id", "name_0"}, {"name", "A"}}, {{"id", "name_2"}, {"name", "C"}}});
    try {
        ThisHuman::ValidateNameTable(gap);
        FAIL() << "a gap passed";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("no row \"name_1\""), std::string::npos) << e.what();
    }
    // The row name_0 exists, so what fails here is the missing name column and not the numbering.
    const ContentDataTable nameless = hobotest::Table("names", {{"id", "Text"}}, {{{"id", "name_0"}}});
    EXPECT_THROW(ThisHuman::ValidateNameTable(nameless), ContentMissingKeyError);
}

// With a single row the draw can only give 0, so creation asks for name_0 and finds just name_7.
TEST_F(HoboTest, AHoboWhoseNameRowIsMissingFailsClearly) {
    maleNames =
        hobotest::Table("hoboNamesMale", {{"id", "Text"}, {"name", "Text"}}, {{{"id", "name_7"}, {"name", "A"}}});
    MakeHobo();
    EXPECT_TRUE(headless.log().ContainsError("Content table \"hoboNamesMale\" has no row \"name_0\""));
}

TEST(PeopleTest, TemplatesAndGenderDraws) {
    EXPECT_EQ(People::GetHumanPrefab(People::Gender::male), "Humans/Human_Male");
    EXPECT_EQ(People::GetHumanPrefab(People::Gender::female), "Humans/Human_Female");
    // A value outside the enum adds no template name and leaves the bare folder prefix.
    EXPECT_EQ(People::GetHumanPrefab(static_cast<People::Gender>(7)), "Humans/");

    // There is no fixture here to seed the shared source, so the test does it and starts its
    // replay from the same seed.
    platform::Random::Shared().Seed(5);
    platform::Random replay(5);
    int females = 0;
    for (int i = 0; i < 200; ++i) {
        const People::Gender drawn = People::RandHoboGender();
        // Range(0, 2) gives 0 or 1, and 1 means female. RandHoboGender has to take exactly one
        // draw per call, or the two sequences drift apart.
        EXPECT_EQ(drawn, replay.Range(0, 2) == 1 ? People::Gender::female : People::Gender::male);
        females += drawn == People::Gender::female;
    }
    // About 100 of 200 are expected. The fixed seed makes the count the same on each run, so these
    // wide bounds cannot fail by chance.
    EXPECT_GT(females, 70);
    EXPECT_LT(females, 130);
}

TEST(DataItemTest, AnItemWithoutANameIsAnEmptySlot) {
    DataItem item;
    EXPECT_TRUE(item.IsEmpty());
    EXPECT_FALSE(item.dataInited);
    // Setting the name alone turns the slot from empty to filled; dataInited plays no part in it.
    item.slotName = "Woolly hat";
    EXPECT_FALSE(item.IsEmpty());
}

// The shipped tables make hobos: every key is there and every rule holds.
TEST(ShippedHoboTables, MakeValidHobos) {
    // Declared before the world, so it is destroyed after it: the components below keep pointers
    // to its rows and tables.
    const ContentLibrary content(SHELTER_SOURCE_DIR "/content/tables");
    EXPECT_NO_THROW(ThisHuman::ValidateHumanData(content.Row("hoboSettings")));
    EXPECT_NO_THROW(ThisHuman::ValidateNameTable(content.Table("hoboNamesMale")));
    EXPECT_NO_THROW(ThisHuman::ValidateNameTable(content.Table("hoboNamesFemale")));

    testsupport::HeadlessWorld headless;
    ThisHuman* hobo = nullptr;
    {
        // The batch holds creation back until the closing brace, when the fields of both
        // components are set. The ExpManager is needed because the stat caps come from it.
        platform::World::CreationBatch batch(headless.world());
        ExpManager& exp = headless.Create("ExpManager").AddComponent<ExpManager>();
        exp.m_settings = &content.Row("expSettings");
        exp.m_expRequiredData = &content.Table("expRequired");
        hobo = &headless.Create("Human").AddComponent<ThisHuman>();
        hobo->gender = People::Gender::female;
        hobo->humanData = &content.Row("hoboSettings");
        hobo->humanMaleNames = &content.Table("hoboNamesMale");
        hobo->humanFemaleNames = &content.Table("hoboNamesFemale");
    }
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(headless.log().Lines().empty()) << headless.log().Lines().front().text;
    EXPECT_FALSE(hobo->humanName.empty());
    EXPECT_GT(hobo->hpMax(), 0);
    // A new hobo's cap leaves room to grow: level 1 caps above the starting point of every stat.
    EXPECT_GT(Static_Managers::ExpManager()->StatsCap(1), 1);
}

}  // namespace
