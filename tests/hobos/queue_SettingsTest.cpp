/*
 * Checks the two settings validators, one for the queue and one for the arrivals, against tables
 * that differ from a valid set in a single row. The valid set must pass both first, so a later
 * failure can be put down to the changed row. The tables are built in memory by the shared helper,
 * except in the last test, which loads the shipped tables from disk and runs both validators on
 * them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "framework/content/ContentLibrary.h"
#include "hobos/ManagerQueue.h"
#include "hobos/ManagerSpawn.h"
#include "tests/hobos/queue_TestWorld.h"

namespace {

// Values both validators accept, and the base of every broken case. The start queue asks for 2
// hobos and lists 1, which fits the 3 places; the case with a count of 4 goes over that length.
nlohmann::json Good() {
    return {{"queueLength", 3},
            {"queuePadding", 1.5},
            {"queueStart", R"([2, [["male", "Bert", 1, 1, 1, 1, 1]]])"},
            {"spawnTimeM", 2},
            {"spawnChance", 30},
            {"spawnChanceIncrease", 10}};
}

// Each broken setting fails with the table and the row named.
TEST(QueueSettings, BrokenSettingsFailNamingTheTableAndKey) {
    EXPECT_NO_THROW(ManagerQueue::ValidateSettings(queuetest::Settings(Good())));
    EXPECT_NO_THROW(ManagerSpawn::ValidateSettings(queuetest::Settings(Good())));
    const struct {
        const char* key;
        nlohmann::json value;
        bool queue;  // checked by the queue, else by the arrivals
    } cases[] = {
        {"queueLength", 0, true},
        {"queuePadding", 0, true},
        {"queueStart", R"([4, []])", true},
        {"queueStart", "[2, ", true},
        {"queueStart", R"({"count": 2})", true},
        {"queueStart", R"([1, [["male", "Bert", 1, 1, 1]]])", true},
        {"queueStart", R"([1, [["male", "Bert", 1, 1, 1, 1.5, 1]]])", true},
        {"spawnTimeM", 0, false},
        {"spawnTimeM", 0.01, false},  // under a second: every frame
        {"spawnChance", 100, false},
        {"spawnChanceIncrease", 0, false},
        {"spawnChanceIncrease", -5, false},
        {"spawnChanceIncrease", 71, false},  // 30 + 71: no failed roll before certainty, interval 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
        // A new copy for each case: assigning to an existing key replaces that row only, so no
        // broken value carries over to the next case.
        nlohmann::json values = Good();
        values[c.key] = c.value;
        const ContentDataTable table = queuetest::Settings(values);
        try {
            if (c.queue)
                ManagerQueue::ValidateSettings(table);
            else
                ManagerSpawn::ValidateSettings(table);
            // Reached only when the validator returned without throwing. The failure is recorded
            // and the loop goes on, so one run reports every accepted case.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            // The closing quote after the key matters: a message about "spawnChanceIncrease" does
            // not satisfy the case for "spawnChance".
            EXPECT_NE(std::string(e.what()).find("\"queueSettings\", row \"" + std::string(c.key) + "\""),
                      std::string::npos)
                << e.what();
        }
    }
    // A row that is absent must throw as well, not fall back to a default.
    nlohmann::json missing = Good();
    missing.erase("spawnChance");
    EXPECT_THROW(ManagerSpawn::ValidateSettings(queuetest::Settings(missing)), std::runtime_error);
}

// The shipped table makes a start queue that fits and arrivals that come.
TEST(QueueSettings, TheShippedTableIsValid) {
    const ContentLibrary content(std::filesystem::path(SHELTER_CONTENT_DIR) / "tables");
    const ContentDataTable& table = content.Table("queueSettings");
    EXPECT_NO_THROW(ManagerQueue::ValidateSettings(table));
    EXPECT_NO_THROW(ManagerSpawn::ValidateSettings(table));
}

}  // namespace
