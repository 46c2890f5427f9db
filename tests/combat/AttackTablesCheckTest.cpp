// The attack tables checked at start-up, before any scene: each broken cell is named by file,
// row and column.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "framework/content/ContentLibrary.h"
#include "scenes/MainGameCombat.h"
#include "tests/content/ContentTestTables.h"

namespace {

const std::filesystem::path kTables = std::filesystem::path(SHELTER_CONTENT_DIR) / "tables";

// Returns a reference, so an assignment through it edits the table itself. A missing id throws, so
// a renamed row cannot turn an edit into a new, unnoticed entry.
nlohmann::json& Row(nlohmann::json& file, const std::string& id) {
    for (nlohmann::json& row : file["data"])
        if (row["id"] == id) return row;
    throw std::runtime_error("no row " + id);
}

// The rows after the erased one move up, which changes the row numbers a message would give.
void Erase(nlohmann::json& file, const std::string& id) {
    auto& rows = file["data"];
    rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const nlohmann::json& r) { return r["id"] == id; }),
               rows.end());
}

struct Broken {
    const char* file;
    std::function<void(nlohmann::json&)> edit;
    const char* message;
};

TEST(AttackTablesCheckTest, EachBrokenTableIsNamedBeforeAnySceneStarts) {
    // Row numbers count from 0, so Rat2, the second row, is row 1. Some faults lie between tables:
    // erasing Crocodile2 from the enemy stats is reported against animalAttacks, which still lists
    // it.
    const Broken cases[] = {
        {"animalAttacks", [](auto& f) { Row(f, "Rat2")["EnemyConstant"] = 0; },
         "\"animalAttacks\", row 1, column \"EnemyConstant\": must be above 0."},
        {"animalAttacks", [](auto& f) { Row(f, "Rat2")["id"] = "Rat1"; }, "row 1, column \"id\": repeats an earlier row."},
        {"animalAttacks", [](auto& f) { Row(f, "Rat2")["id"] = "Policeman1"; }, "names no rat or crocodile kind."},
        {"animalAttacks", [](auto& f) { Row(f, "Rat1")["WeightOfOccurence"] = -1; }, "\"WeightOfOccurence\": must be from 0"},
        {"enemyStats", [](auto& f) { Erase(f, "Crocodile2"); },
         "content file \"animalAttacks.json\": the kind Crocodile2 has no enemy stats."},
        {"enemyStats", [](auto& f) { Row(f, "Policeman1")["VersusHoboCount"] = 0; },
         "\"enemyStats\", row 4, column \"VersusHoboCount\": must be above 0."},
        {"enemyStats",
         [](auto& f) {
             // All four must change, since one policeman at 14 or below would be enough to satisfy
             // the check.
             for (const char* id : {"Policeman1", "Policeman2", "Policeman3", "Policeman4"}) Row(f, id)["VersusHoboCount"] = 20;
         },
         "no policeman has a VersusHoboCount of at most 14"},
        {"attackSettings", [](auto& f) { Erase(f, "policeAttackInterval"); }, "no row \"policeAttackInterval\""},
        {"attackSettings", [](auto& f) { Row(f, "enemyAttackTimeInterval")["value"] = 0; },
         "row \"enemyAttackTimeInterval\", column \"value\": must be above 0."},
        {"attackSettings", [](auto& f) { Row(f, "policeAttackChance")["value"] = -5; }, "must be 0 or more."},
    };
    for (const Broken& broken : cases) {
        SCOPED_TRACE(broken.message);
        // A new folder for each case keeps one case's edit from showing up in the next.
        const TempFolder folder;
        folder.CopyTablesEditing(broken.file, broken.edit);
        const std::vector<std::string> problems = MainGameCombat::ContentProblems(ContentLibrary(folder.path));
        // Exactly one problem: the broken cell is found and sets off no further complaints. The
        // assertion also guards the index 0 used below.
        ASSERT_EQ(problems.size(), 1u) << testing::PrintToString(problems);
        EXPECT_NE(problems[0].find(broken.message), std::string::npos) << problems[0];
        // A find result of 0 means the message starts with the file prefix, not merely contains
        // it.
        EXPECT_EQ(problems[0].rfind("content file \"", 0), 0u) << problems[0];
    }
    // The game's own tables, unedited, must give no problems; otherwise the cases above could pass
    // on a fault that was there already.
    EXPECT_EQ(MainGameCombat::ContentProblems(ContentLibrary(kTables)), std::vector<std::string>{});
}

}  // namespace
