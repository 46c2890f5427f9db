/*
 * Exercises file access and saved preferences against real files under DataFolder::Root(). Files
 * replaces, reads and deletes whole files, and reports a missing one by an empty optional or a
 * false return. Preferences answers from memory and takes the file's content again at Reload(), so
 * the tests can change preferences.json through Files without the values in memory noticing. They
 * then look at the disk or reload, depending on which side they check.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "tests/support/HeadlessWorld.h"

using namespace platform;

namespace {

class StorageTest : public testsupport::WorldTest {};

TEST_F(StorageTest, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
    const std::string path = DataFolder::Root() + "/sub/file.bin";
    // The long content goes first: written over in place, the five bytes of "short" would leave
    // 995 old ones behind them.
    Files::WriteAtomic(path, std::string(1000, 'x'));
    Files::WriteAtomic(path, "short");
    EXPECT_EQ(Files::Read(path).value(), "short");
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(DataFolder::Root() + "/sub")) ++entries;
    // Counting the directory's entries finds a leftover temporary under whatever name it was
    // given.
    EXPECT_EQ(entries, 1);
    EXPECT_FALSE(Files::Read(path + ".none").has_value());
    EXPECT_TRUE(Files::Delete(path));
    EXPECT_FALSE(Files::Delete(path));
}

TEST_F(StorageTest, ReadRefusesOversizedFiles) {
    const std::string path = DataFolder::Root() + "/big";
    Files::WriteAtomic(path, std::string(100, 'x'));
    // 100 bytes against a limit of 10: the read throws, so it can't be taken for a missing file,
    // which gives an empty optional.
    EXPECT_THROW(Files::Read(path, 10), std::runtime_error);
}

TEST_F(StorageTest, PreferencesKeepTheirKindAndSurviveAReload) {
    Preferences::SetInt("soundsEnabled", 0);
    Preferences::SetFloat("soundsVolume", 0.25f);
    Preferences::SetString("timeNow", "Sat, 26 Dec 2026 04:00:00 GMT");
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("soundsEnabled", 1), 0);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("soundsVolume", 0.5f), 0.25f);
    EXPECT_EQ(Preferences::GetString("timeNow"), "Sat, 26 Dec 2026 04:00:00 GMT");
    // Another kind than the stored one, or a missing key, gives the default.
    EXPECT_EQ(Preferences::GetInt("soundsVolume", 7), 7);
    EXPECT_EQ(Preferences::GetInt("absent", 3), 3);
    Preferences::DeleteKey("timeNow");
    EXPECT_FALSE(Preferences::HasKey("timeNow"));
}

// Setting what a key already holds leaves the file alone; a change, of value or of kind, writes it.
TEST_F(StorageTest, PreferencesWriteOnlyAChange) {
    const std::string path = DataFolder::Root() + "/preferences.json";
    Preferences::SetString("timeSave", "Sat, 26 Dec 2026 04:00:00 GMT");
    Preferences::SetInt("soundsEnabled", 1);
    Preferences::SetFloat("soundsVolume", 0.3f);
    Files::WriteAtomic(path, "{}");  // a marker: any write replaces it
    Preferences::SetString("timeSave", "Sat, 26 Dec 2026 04:00:00 GMT");
    Preferences::SetInt("soundsEnabled", 1);
    Preferences::SetFloat("soundsVolume", 0.3f);
    EXPECT_EQ(Files::Read(path).value(), "{}");
    // The number is the same, but the kind goes from int to float, and that counts as a change.
    // The write puts out all values held in memory, so timeSave is back after the reload although
    // the marker had removed it from disk.
    Preferences::SetFloat("soundsEnabled", 1.0f);
    Preferences::Reload();
    EXPECT_FLOAT_EQ(Preferences::GetFloat("soundsEnabled"), 1.0f);
    EXPECT_EQ(Preferences::GetString("timeSave"), "Sat, 26 Dec 2026 04:00:00 GMT");
    Preferences::SetString("timeSave", "Sun, 27 Dec 2026 04:00:00 GMT");
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetString("timeSave"), "Sun, 27 Dec 2026 04:00:00 GMT");
}

TEST_F(StorageTest, ADamagedPreferencesFileFallsBackToDefaults) {
    struct Case {
        const char* text;
        int expected;
    } cases[] = {
        {"not json at all", 1},
        {"[1, 2]", 1},
        {R"({"musicEnabled": {"int": "yes"}, "notification": {"int": 0}})", 1},
        {R"({"musicEnabled": {"int": 99999999999}})", 1},
        {R"({"musicEnabled": {"int": 0}})", 0},
    };
    // The default passed is 1, so a 0 can come only from the stored value. The number 99999999999
    // is valid JSON but too big for a 32-bit int, and it gives the default too.
    for (const auto& c : cases) {
        Files::WriteAtomic(DataFolder::Root() + "/preferences.json", c.text);
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("musicEnabled", 1), c.expected) << c.text;
    }
}

} // namespace
