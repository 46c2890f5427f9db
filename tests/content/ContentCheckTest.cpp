// The content as the game reads it, checked at load: each broken table is named by file, row and
// column before any scene starts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "framework/content/ContentCheck.h"
#include "framework/content/ContentLibrary.h"
#include "shelter/Rooms.h"
#include "tests/content/ContentTestTables.h"

namespace {

// Hands the check the game's own list of room kinds, so a row id counts as a kind exactly when
// RoomFromName knows it.
bool IsRoomKind(std::string_view name) { return Rooms::RoomFromName(name).has_value(); }

const std::filesystem::path kTables = std::filesystem::path(SHELTER_CONTENT_DIR) / "tables";

// Removes the first row with this id and returns at once, because erasing invalidates the
// iterator. An absent id throws, so a case aimed at a row that is no longer there stops instead of
// running on an unbroken table.
void EraseRow(nlohmann::json& file, const std::string& id) {
    nlohmann::json& rows = file["data"];
    for (auto it = rows.begin(); it != rows.end(); ++it)
        if ((*it)["id"] == id) {
            rows.erase(it);
            return;
        }
    throw std::runtime_error("no row " + id);
}

// The reference points into the parsed file, so assigning through it edits the table in place. It
// stays valid only until rows are added or erased.
nlohmann::json& Row(nlohmann::json& file, const std::string& id) {
    for (nlohmann::json& row : file["data"])
        if (row["id"] == id) return row;
    throw std::runtime_error("no row " + id);
}

// One way to break the content. The file is given without its extension, and the edit receives the
// whole parsed file, whose rows sit under "data".
struct Broken {
    const char* name;
    const char* file;
    std::function<void(nlohmann::json&)> edit;
    // Matched as a part of the problem text, so a case may leave out the leading file name, as
    // AGridTooWide does.
    const char* message;  // what the check says, naming file, row and column
};

// GoogleTest finds this by argument lookup and prints the case's name; without it a failing case
// would be shown as raw bytes.
void PrintTo(const Broken& c, std::ostream* out) { *out << c.name; }

// Each edit makes a single fault. In hoboSettings "data" is one object keyed by column, so its
// messages name no row; the other files hold a list of rows. A message quotes the table after the
// edit: renaming bedroom_0 to bedroom_9 is reported under bedroom_9, and 1e9 is written out as
// 1000000000.
const std::vector<Broken> kBroken = {
    {"HoboSettingsWithoutInitHPMax", "hoboSettings", [](nlohmann::json& f) { f["data"].erase("initHPMax"); },
     "content file \"hoboSettings.json\", column \"initHPMax\": the cell is missing"},
    {"EconomyWithoutInitCans", "economySettings",
     [](nlohmann::json& f) { EraseRow(f, "initCans"); },
     "content file \"economySettings.json\", row \"initCans\": the row is missing"},
    {"AQueueOfAThousandMillion", "queueSettings", [](nlohmann::json& f) { Row(f, "queueLength")["value"] = 1e9; },
     "content file \"queueSettings.json\", row \"queueLength\", column \"value\": 1000000000 is above the most, 50"},
    {"MenuWithoutWaitForConnection", "menuSettings",
     [](nlohmann::json& f) { EraseRow(f, "waitForConnection"); },
     "content file \"menuSettings.json\", row \"waitForConnection\": the row is missing"},
    {"ANaNWait", "menuSettings", [](nlohmann::json& f) { Row(f, "waitForConnection")["value"] = "NaN"; },
     "content file \"menuSettings.json\", row \"waitForConnection\", column \"value\": \"NaN\" is no number"},
    {"ANegativeHobo", "hoboSettings", [](nlohmann::json& f) { f["data"]["initHPMax"] = -1; },
     "content file \"hoboSettings.json\", column \"initHPMax\": -1 is below the least, 0.001"},
    {"AGridTooWide", "buildingSettings", [](nlohmann::json& f) { Row(f, "roomsGridCountX")["value"] = 5000; },
     "row \"roomsGridCountX\", column \"value\": 5000 is above the most, 100"},
    {"AnUpgradeWithoutPrice", "roomUpgrades", [](nlohmann::json& f) { Row(f, "bedroom_0")["base_price"] = 3; },
     "content file \"roomUpgrades.json\", row \"bedroom_0\", column \"base_price\": \"3\" is no JSON object"},
    {"ABuildCardOfNoKind", "buildCardNames", [](nlohmann::json& f) { Row(f, "bedroom_0")["id"] = "bedroom_9"; },
     "content file \"buildCardNames.json\", row \"bedroom_9\": no room kind is called so"},
    {"ANamelessNotification", "mobileNotifications", [](nlohmann::json& f) { Row(f, "NewHobo")["Title"] = ""; },
     "row \"NewHobo\", column \"Title\": the text is empty"},
    {"AGroupThatIsNoList", "lootboxesItems", [](nlohmann::json& f) { Row(f, "cans_small")["groups"] = {{"cans", 1}}; },
     "content file \"lootboxesItems.json\", row \"cans_small\", column \"groups\": \"{\"cans\":1}\" is no JSON list"},
    {"ANamelessResource", "resources", [](nlohmann::json& f) { Row(f, "can").erase("name"); },
     "content file \"resources.json\", row \"can\", column \"name\": the cell is missing"},
    {"NoMoodBands", "moods", [](nlohmann::json& f) { f["data"] = nlohmann::json::array(); },
     "content file \"moods.json\": the table has no rows"},
};

class ContentCheckCase : public testing::TestWithParam<Broken> {};

// Runs the check both ways on the same broken content: Problems collects the texts, Require throws
// them.
TEST_P(ContentCheckCase, NamesFileRowAndColumn) {
    const Broken& broken = GetParam();
    const TempFolder folder;
    folder.CopyTablesEditing(broken.file, broken.edit);

    const ContentLibrary content(folder.path);
    const std::vector<std::string> problems = ContentCheck::Problems(content, IsRoomKind);
    // Exactly one problem is demanded, so a single fault may not set off follow-on complaints
    // about other cells or tables.
    ASSERT_EQ(problems.size(), 1u) << testing::PrintToString(problems);
    EXPECT_NE(problems[0].find(broken.message), std::string::npos) << problems[0];
    try {
        ContentCheck::Require(content, IsRoomKind);
        ADD_FAILURE() << "the game would start";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(broken.message), std::string::npos);
    }
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, ContentCheckCase, testing::ValuesIn(kBroken),
                         [](const testing::TestParamInfo<Broken>& info) { return std::string(info.param.name); });

// The counterpart to the broken cases: unedited tables give an empty list, so a limit set too
// tight for the real content fails here. Comparing with an empty vector, not just its size, makes
// a failure print the problems.
TEST(ContentCheck, TheShippedContentPasses) {
    EXPECT_EQ(ContentCheck::Problems(ContentLibrary(kTables), IsRoomKind), std::vector<std::string>{});
}

}  // namespace
