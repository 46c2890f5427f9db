/*
 * Checks how rows of the enemy stats table become fighter templates. The game's real table is
 * mapped first, then small tables built from one good row with a single cell changed, which must
 * be refused with a message naming the place. The last test covers the lookup from a template's
 * name to its path. The enemy templates are registered before each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "combat/ShelterAttackManager.h"
#include "framework/content/ContentDataTable.h"
#include "framework/content/ContentLibrary.h"
#include "scenes/enemies/EnemyTemplates.h"
#include "tests/hobos/HoboTestWorld.h"
#include "tests/support/HeadlessWorld.h"

namespace {

const nlohmann::json types = {{"id", "Text"},         {"Type", "Text"},           {"Hp", "Number"},
                              {"Dmg", "Number"},       {"AttackInterval", "Number"}, {"VersusHoboCount", "Number"},
                              {"Prefab", "Text"},      {"NestPrefab", "JSON"}};

// A row that is valid as it stands, so a refusal in the tests below comes from the cell they
// change or from the repeated id.
nlohmann::json Rat() {
    return {{"id", "Rat1"}, {"Type", "Animal"}, {"Hp", 10}, {"Dmg", 5}, {"AttackInterval", 2},
            {"VersusHoboCount", 1}, {"Prefab", "Rat1"}, {"NestPrefab", {{"nestName", "RatNest"}}}};
}

class EnemyStatsTableTest : public testsupport::WorldTest {
protected:
    void SetUp() override { EnemyTemplates::Register(world()); }
    std::vector<FighterStatsTemplate> Map(const nlohmann::json& rows) {
        const ContentDataTable table = hobotest::Table("enemyStats", types, rows);
        return ShelterAttackManager::MapFighterStats(table);
    }
};

TEST_F(EnemyStatsTableTest, TheGamesTableGivesOneTemplatePerEnemyKind) {
    const ContentLibrary content(std::filesystem::path(SHELTER_CONTENT_DIR) / "tables");
    const auto rows = ShelterAttackManager::MapFighterStats(content.Table("enemyStats"));
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0].Id, FighterType::Rat1);
    EXPECT_EQ(rows[0].NestPrefab, "RatNest");
    EXPECT_EQ(rows[4].Type, EnemyType::Policeman);
    EXPECT_EQ(rows[4].NestPrefab, "");  // "{}": no nest
    // New stats start at full health: Hp and MaxHp are both taken from the template's Hp.
    const FighterStats fresh(rows[2]);
    EXPECT_EQ(fresh.Hp, rows[2].Hp);
    EXPECT_EQ(fresh.MaxHp, rows[2].Hp);
    EXPECT_EQ(fresh.Type, EnemyType::Animal);
}

// Every row the game cannot fight with stops the start, naming the table, row and column.
TEST_F(EnemyStatsTableTest, ABadRowIsRefusedNamingItsRowAndColumn) {
    struct Case {
        const char* column;
        nlohmann::json value;
    };
    // "Policeman" is a real type but does not fit the id Rat1, so the two cells are checked
    // against each other. The NestPrefab "[1]" is JSON, but not an object with a nest name.
    const Case cases[] = {
        {"AttackInterval", 0},  {"AttackInterval", -1}, {"VersusHoboCount", 0}, {"Hp", 0},
        {"id", "Rat9"},         {"Type", "Dog"},        {"Type", "Policeman"},  {"NestPrefab", "[1]"},
        {"Prefab", "Rat7"},     {"NestPrefab", {{"nestName", "Hole"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.value.dump());
        nlohmann::json bad = Rat();
        bad[c.column] = c.value;
        try {
            // The good row comes first, so the bad one is row 1, counting from 0. Except in the id
            // case, the bad row also repeats the id Rat1, yet the message must name the changed
            // column.
            Map(nlohmann::json::array({Rat(), bad}));
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("\"enemyStats\", row 1, column \"" + std::string(c.column) + "\""),
                      std::string::npos)
                << e.what();
        }
    }
    // Both rows are good on their own; the repeated id is what must be refused.
    nlohmann::json twice = Rat();
    EXPECT_THROW(Map(nlohmann::json::array({Rat(), twice})), std::runtime_error);
}

TEST_F(EnemyStatsTableTest, ATemplateIsFoundUnderTheCombatFolderOnly) {
    // A found name comes back with its folder in front; a name not found there gives an empty
    // string instead of an exception, so callers have to test for it.
    EXPECT_EQ(ShelterAttackManager::LoadEnemyObject("Rat1"), "Combat/Rat1");
    EXPECT_EQ(ShelterAttackManager::LoadEnemyObject("Hobo"), "");
    EXPECT_EQ(ShelterAttackManager::LoadEnemyObject(""), "");
}

}  // namespace
