/*
 * Checks the points needed per level, the stat cap per level, and the refusal of settings that
 * cannot give either. The first two tests read the manager that the base fixture provides through
 * the registry. The third replaces it, once per case, with a manager built from bad data.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/hobos/HoboTestWorld.h"
#include "framework/registries/Static_Managers.h"

namespace {

using hobotest::HoboTest;

TEST_F(HoboTest, RequirementsFollowTheTableAndItsLastRow) {
    const ExpManager& exp = *Static_Managers::ExpManager();
    EXPECT_EQ(exp.ExpRequired(1), 5);
    EXPECT_EQ(exp.ExpRequired(2), 10);
    EXPECT_EQ(exp.ExpRequired(3), 20);
    // Level 7 is past the end of the table and gets the 20 of its last row. Levels start at 1, so
    // 0 throws instead of being moved to the first row.
    EXPECT_EQ(exp.ExpRequired(7), 20);
    EXPECT_THROW(exp.ExpRequired(0), std::out_of_range);
}

TEST_F(HoboTest, StatCapsGrowByLevel) {
    const ExpManager& exp = *Static_Managers::ExpManager();
    EXPECT_EQ(exp.StatsCap(1), 3);
    // Level 1 has the start cap of 3, and three more levels at 2 each give 3 + 3 * 2 = 9.
    EXPECT_EQ(exp.StatsCap(4), 9);
}

TEST_F(HoboTest, TablesThatCannotCapOrRequireAreRefusedAtCreation) {
    const struct {
        const char* what;
        double startCap, perLevel;
        bool emptyTable;
        const char* message;
    } cases[] = {
        {"no requirement rows", 3, 2, true, "has no \"requiredExp\" row"},
        {"a cap of 0", 0, 2, false, "\"startStatsCap\" must be at least 1"},
        {"a shrinking cap", 3, -1, false, "\"statsCapPerLevel\" at least 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The manager in place has to go first, or the registry could still return it at the end.
        // Clearing the log then ties the error found below to this case.
        world().Destroy(world().Find("ExpManager"));
        headless.Step();
        headless.log().Clear();
        const ContentDataRow settings = hobotest::NumberRow("expSettings", {{"minutesToGetExpPoint", 1},
                                                                            {"startStatsCap", c.startCap},
                                                                            {"statsCapPerLevel", c.perLevel},
                                                                            {"scrapsRewardPerLevel", 1}});
        const ContentDataTable empty =
            hobotest::Table("expRequired", {{"requiredExp", "Number"}}, nlohmann::json::array());
        {
            // The data is assigned after AddComponent, so the manager may check it no earlier than
            // the end of this block. The log is read after that.
            platform::World::CreationBatch batch(world());
            ExpManager& exp = headless.Create("ExpManager").AddComponent<ExpManager>();
            exp.m_settings = &settings;
            exp.m_expRequiredData = c.emptyTable ? &empty : &expRequired;
        }
        EXPECT_TRUE(headless.log().ContainsError(c.message));
        // A refused manager must also be absent from the registry, so that nobody can ask it for
        // values.
        EXPECT_EQ(Static_Managers::ExpManager(), nullptr);
    }
}

}  // namespace
