// The lootbox miss counters through the save file and back into the next start.

#include <gtest/gtest.h>

#include <map>

#include "framework/registries/Static_Managers.h"
#include "framework/save/SaveFile.h"
#include "progression/ManagerLootboxes.h"
#include "tests/save/SaveSceneWorld.h"

namespace {

using savetest::SaveSceneTest;

// Sets the counters by hand, saves them through a focus loss and reads the file back, then
// restarts from that file and from an edited copy of it. The manager is looked up again after both
// restarts instead of keeping the earlier pointer.
TEST_F(SaveSceneTest, TheLootboxMissCountersAreSavedAndComeBackWithBadPairsLeftOut) {
    ManagerLootboxes* lootboxes = Static_Managers::ManagerLootboxes();
    ASSERT_TRUE(lootboxes);
    lootboxes->numberOfDraws = {{"cans_small", 2}, {"token_one", 7}};
    world().SendFocus(false);
    SaveFile::Result saved = SaveFile::Load(SaveFile::Path());
    ASSERT_EQ(saved.status, SaveFile::Status::Loaded);
    ASSERT_TRUE(saved.data->dataLootboxes);
    // Two parallel lists in key order: position 0 pairs "cans_small" with 2.
    EXPECT_EQ(saved.data->dataLootboxes->ids, (std::vector<std::optional<std::string>>{"cans_small", "token_one"}));
    EXPECT_EQ(saved.data->dataLootboxes->values, (std::vector<int>{2, 7}));

    Restart();
    lootboxes = Static_Managers::ManagerLootboxes();
    EXPECT_EQ(lootboxes->numberOfDraws, (std::map<std::string, int>{{"cans_small", 2}, {"token_one", 7}}));

    // A file that names no such row, one row twice and a negative count.
    saved.data->dataLootboxes = DataLootboxes{{"cans_small", "gone", "cans_small", "scrap_pile"}, {4, 9, 5, -3}};
    SaveFile::Write(SaveFile::Path(), *saved.data);
    Restart();
    lootboxes = Static_Managers::ManagerLootboxes();
    ASSERT_TRUE(lootboxes);
    // The first "cans_small" wins, so 4 stays and 5 is dropped. "gone" is left out and logged,
    // while -3 keeps its row and becomes 0.
    EXPECT_EQ(lootboxes->numberOfDraws, (std::map<std::string, int>{{"cans_small", 4}, {"scrap_pile", 0}}));
    EXPECT_TRUE(headless.log().Contains("gone"));
}

}  // namespace
