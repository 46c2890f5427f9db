/*
 * Checks what quest tables are accepted, at two depths. Quest::Init reads a single row and throws
 * on a value it cannot use, while QuestManager::TableProblems goes through a whole content library
 * and returns its complaints as text. The shipped tables must give no complaints, and they also
 * supply the reward and lootbox ids for the rows made up here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "framework/content/ContentLibrary.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestManager.h"
#include "tests/progression/QuestScene.h"

namespace {

using questtest::QuestRow;
using questtest::QuestTable;

// Loaded on the first call and then shared, so the tests must treat it as read-only.
ContentLibrary& Shipped() {
    static ContentLibrary content{std::filesystem::path(SHELTER_CONTENT_DIR) / "tables"};
    return content;
}

TEST(QuestTablesTest, TheShippedQuestsHaveNoProblems) {
    // Compared with an empty list, not tested for emptiness, so a failure prints the problems
    // themselves.
    EXPECT_EQ(QuestManager::TableProblems(Shipped()), std::vector<std::string>{});
}

// Rows the game cannot use are refused when the quests are read, naming the column.
TEST(QuestTablesTest, ARowThatNamesNothingUsableIsRefusedAtRead) {
    // Each row has one bad value, and the column beside it is the one the error must name. "build"
    // fails where "Build" is accepted, so type names are case-sensitive, and a level given as text
    // is refused instead of being converted.
    const struct {
        nlohmann::json row;
        const char* column;
    } cases[] = {
        {QuestRow("zero", 1, "OrganizeParty", 0), "count"},
        {QuestRow("negative", 1, "OrganizeParty", -4), "count"},
        {QuestRow("kind", 1, "Dance", 1), "questType"},
        {QuestRow("case", 1, "build", 1), "questType"},
        {QuestRow("room", 1, "Build", 1, {{"buildingType", "castle"}}), "questParams"},
        {QuestRow("params", 1, "Build", 1, nlohmann::json::array()), "questParams"},
        {QuestRow("level", 1, "HobosLevelUp", 1, {{"level", "two"}}), "questParams"},
        {QuestRow("reward", 1, "OrganizeParty", 1, {}, "cans_small,nothing_here"), "reward"},
        {QuestRow("spaced", 1, "OrganizeParty", 1, {}, "cans_small, scrap_pile"), "reward"},  // ids are not trimmed
        {QuestRow("box", 1, "OrganizeParty", 1, {}, "none", "no_box"), "rewardLootbox"},
    };
    const ContentDataTable& items = Shipped().Table("lootboxesItems");
    const ContentDataTable& boxes = Shipped().Table("lootboxes");
    for (const auto& c : cases) {
        const ContentDataTable table = QuestTable({c.row});
        Quest quest;
        try {
            quest.Init(table.data.at(0), items, &boxes);
            // Reached only if Init did not throw, which is the failure being looked for.
            ADD_FAILURE() << c.row.dump() << " was read";
        } catch (const std::runtime_error& e) {
            // The column is searched for with its quotes, so a longer word that merely contains it
            // does not match.
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + c.column + "\""), std::string::npos) << e.what();
        }
    }
}

TEST(QuestTablesTest, RewardsAreSplitAtCommasAndNoneGivesNoneAndParametersDefault) {
    // The second row's texts only begin with "none" and are no ids of a reward or box, yet they
    // are read as no reward instead of being refused.
    const ContentDataTable table = QuestTable({QuestRow("two", 1, "Build", 3, {}, "cans_small,token_one", "small_box,big_box"),
                                               QuestRow("none", 1, "Build", 3, {}, "none_at_all", "nonetheless")});
    Quest two, none;
    two.Init(table.data[0], Shipped().Table("lootboxesItems"), &Shipped().Table("lootboxes"));
    none.Init(table.data[1], Shipped().Table("lootboxesItems"), &Shipped().Table("lootboxes"));
    EXPECT_EQ(two.Rewards(), (std::vector<std::string>{"cans_small", "token_one"}));
    ASSERT_EQ(two.RewardsDictionary().size(), 2u);
    // The resolved rows keep the order of the ids, so index 1 belongs to the second id in the
    // text.
    EXPECT_EQ((*two.RewardsDictionary()[1])["id"].ToText(), "token_one");
    EXPECT_EQ(two.RewardsLootboxes(), (std::vector<std::string>{"small_box", "big_box"}));
    EXPECT_TRUE(none.Rewards().empty());
    EXPECT_TRUE(none.RewardsLootboxes().empty());
    // With no parameters given, these getters fall back to the entrance, level 0 and an empty
    // resource.
    EXPECT_EQ(two.BuildingType(), Rooms::Room::entrance);
    EXPECT_EQ(two.Level(), 0);
    EXPECT_EQ(two.Resource(), "");
}

// The finer checks at start-up: a resource, lootbox or enemy a quest counts must exist, and
// every chain must run 1, 2, 3, as the window looks its quests up by that number.
TEST(QuestTablesTest, StartUpNamesQuestsThatCouldNeverBeMet) {
    // The name is fixed, so leftovers of an interrupted run are removed before copying. All tables
    // are copied and only the quests replaced, so ids are still checked against real content.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "quest-tables-test";
    std::filesystem::remove_all(dir);
    std::filesystem::copy(std::filesystem::path(SHELTER_CONTENT_DIR) / "tables", dir);
    // Five rows with one problem each: three unknown ids, a Build chain that starts at 2, and a
    // count of 0.
    nlohmann::json file = {{"types", questtest::QUEST_TYPES},
                           {"data",
                            {QuestRow("lab", 1, "GetResource", 3, {{"resource", "pills"}}),
                             QuestRow("box", 1, "OpenLootbox", 1, {{"lootboxId", "chest"}}),
                             QuestRow("foe", 1, "DefeatEnemies", 1, {{"enemyId", "Dragon"}}),
                             QuestRow("gap", 2, "Build", 1), QuestRow("zero", 1, "PayResource", 0, {{"resource", "can"}})}}};
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the library reads it.
    std::ofstream(dir / "quests.json") << file.dump();
    const ContentLibrary content(dir);
    const std::vector<std::string> problems = QuestManager::TableProblems(content);
    // Removed before the assertions, since a failed ASSERT would leave the function and the
    // directory behind.
    std::filesystem::remove_all(dir);
    // An exact count, so no row may be reported twice. The loop below looks for each text in any
    // message and does not depend on their order.
    ASSERT_EQ(problems.size(), 5u);
    for (const char* expected : {"\"pills\" is no resource", "\"chest\" is no lootbox", "\"Dragon\" is no enemy",
                                 "must run 1, 2, 3", "\"count\""}) {
        bool found = false;
        for (const std::string& problem : problems) found = found || problem.find(expected) != std::string::npos;
        EXPECT_TRUE(found) << expected;
    }
}

}  // namespace
