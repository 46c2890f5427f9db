/*
 * Checks how the settings manager reads, applies and stores five preferences: two switches, two
 * volumes and the notification flag. Values travel from the preferences file through LoadPrefs
 * into the manager, and from there to the sound manager, where a switch that is off gives volume
 * zero. Changes made through SetSettings reach the sound manager at once but the file only through
 * SavePrefs. Unusable stored values have to end in a default or a clamped value.
 */
#include <fstream>
#include <functional>
#include <string>

#include "platform/storage/Preferences.h"
#include "framework/registries/Static_Managers.h"
#include "tests/framework/SettingsFixture.h"

using platform::Preferences;

namespace {

class SettingsManagerTest : public settingstest::SettingsTest {
protected:
    // Compares the raw volumes, which do not depend on the switches, so a row can expect a sound
    // volume of 0.5 while sounds are off.
    void ExpectSettings(bool soundsOn, float soundsVolume, bool musicOn, float musicVolume, bool notification) {
        EXPECT_EQ(settings->SoundsEnabled(), soundsOn);
        EXPECT_FLOAT_EQ(settings->SoundsVolumeRaw(), soundsVolume);
        EXPECT_EQ(settings->MusicEnabled(), musicOn);
        EXPECT_FLOAT_EQ(settings->MusicVolumeRaw(), musicVolume);
        EXPECT_EQ(settings->Notification(), notification);
    }
};

TEST_F(SettingsManagerTest, AbsentKeysGiveTheDefaults) {
    Build();
    EXPECT_EQ(Static_Managers::SettingsManager(), settings);
    ExpectSettings(true, 0.5f, true, 0.5f, true);
    // The sound manager gets its volumes on the first frame, not while the objects are created.
    Step();
    EXPECT_FLOAT_EQ(sounds->GetSoundVolume(), 0.5f);
    EXPECT_FLOAT_EQ(sounds->GetMusicVolume(), 0.5f);
    EXPECT_FALSE(Preferences::HasKey("soundsEnabled"));  // loading writes nothing
}

TEST_F(SettingsManagerTest, StoredValuesOfOddKindsOrRangesFallBack) {
    struct Case {
        const char* name;
        std::function<void()> store;
        bool soundsOn;
        float soundsVolume;
        bool notification;
    };
    // A flag is on only when it is the integer 1, and a value of another kind counts as absent.
    // Volumes are limited to 0..1, so 7.5 becomes 1 and -0.25 becomes 0.
    const Case cases[] = {
        {"on is 1", [] { Preferences::SetInt("soundsEnabled", 1); }, true, 0.5f, true},
        {"off is 0", [] { Preferences::SetInt("soundsEnabled", 0); }, false, 0.5f, true},
        {"2 reads as off", [] { Preferences::SetInt("soundsEnabled", 2); }, false, 0.5f, true},
        {"-1 reads as off", [] { Preferences::SetInt("soundsEnabled", -1); }, false, 0.5f, true},
        {"a float flag keeps the default", [] { Preferences::SetFloat("soundsEnabled", 0); }, true, 0.5f, true},
        {"a text flag keeps the default", [] { Preferences::SetString("soundsEnabled", "0"); }, true, 0.5f, true},
        {"a volume is read", [] { Preferences::SetFloat("soundsVolume", 0.8f); }, true, 0.8f, true},
        {"a loud volume is clamped", [] { Preferences::SetFloat("soundsVolume", 7.5f); }, true, 1, true},
        {"a negative volume is clamped", [] { Preferences::SetFloat("soundsVolume", -0.25f); }, true, 0, true},
        {"an int volume keeps the default", [] { Preferences::SetInt("soundsVolume", 1); }, true, 0.5f, true},
        {"a text volume keeps the default", [] { Preferences::SetString("soundsVolume", "0.9"); }, true, 0.5f, true},
        {"notifications off", [] { Preferences::SetInt("notification", 0); }, true, 0.5f, false},
        {"notifications 5 read as off", [] { Preferences::SetInt("notification", 5); }, true, 0.5f, false},
    };
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One manager serves all rows, so LoadPrefs must also put absent keys back to their
        // defaults; otherwise a value from the row before would show through.
        Preferences::DeleteAll();
        c.store();
        settings->LoadPrefs();
        // No row stores a music key, so the music values must stay at their defaults throughout.
        ExpectSettings(c.soundsOn, c.soundsVolume, true, 0.5f, c.notification);
    }
}

TEST_F(SettingsManagerTest, ADamagedFileOrAVolumeBeyondFloatFallsBackSensibly) {
    struct Case {
        const char* name;
        const char* file;
        float musicVolume;
    };
    // 1e39 fits a double but is above the largest float, about 3.4e38, so it is still a number and
    // is clamped to 1. 1e400 is too large even for a double, so there is no usable number and the
    // default 0.5 stands.
    const Case cases[] = {
        {"not JSON", "{ musicVolume", 0.5f},
        {"beyond a float", R"({"musicVolume": {"float": 1e39}})", 1},
        {"beyond a double", R"({"musicVolume": {"float": 1e400}})", 0.5f},
        {"two kinds at once", R"({"musicVolume": {"float": 0.2, "int": 0}})", 0.5f},
    };
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Reload reads it.
        std::ofstream(headless.dataDir() + "/preferences.json") << c.file;
        Preferences::Reload();
        settings->LoadPrefs();
        EXPECT_FLOAT_EQ(settings->MusicVolumeRaw(), c.musicVolume);
        EXPECT_TRUE(settings->MusicEnabled());
    }
}

TEST_F(SettingsManagerTest, TheVolumesApplyOnTheFirstFrameAndFollowTheSwitches) {
    // Stored before Build, because the manager loads its preferences when it is created.
    Preferences::SetInt("soundsEnabled", 0);
    Preferences::SetFloat("soundsVolume", 0.8f);
    Preferences::SetFloat("musicVolume", 0.3f);
    Build();
    // SoundsVolume is the volume to play at, zero while the switch is off, unlike SoundsVolumeRaw,
    // which would give the stored 0.8.
    EXPECT_FLOAT_EQ(settings->SoundsVolume(), 0);
    EXPECT_FLOAT_EQ(settings->MusicVolume(), 0.3f);
    Step();
    EXPECT_FLOAT_EQ(sounds->GetSoundVolume(), 0);
    EXPECT_FLOAT_EQ(sounds->GetMusicVolume(), 0.3f);

    // No frame runs between this call and the checks, so the sound manager must be updated within
    // the call.
    settings->SetSettings(true, 0.8f, false, 0.3f, true);
    EXPECT_FLOAT_EQ(sounds->GetSoundVolume(), 0.8f);
    EXPECT_FLOAT_EQ(sounds->GetMusicVolume(), 0);
    EXPECT_FLOAT_EQ(settings->MusicVolumeRaw(), 0.3f);  // the volume is kept while off

    // Values set by code are limited like stored ones: 3 becomes 1 and -1 becomes 0.
    settings->SetSettings(true, 3, true, -1, true);
    EXPECT_FLOAT_EQ(settings->SoundsVolumeRaw(), 1);
    EXPECT_FLOAT_EQ(settings->MusicVolumeRaw(), 0);
}

TEST_F(SettingsManagerTest, SettingSavesNothingAndSavePrefsWritesAllFive) {
    Build();
    Step();
    settings->SetSettings(false, 0.25f, true, 0.75f, false);
    EXPECT_FALSE(Preferences::HasKey("soundsEnabled"));

    settings->SavePrefs();
    Preferences::Reload();  // what the file holds
    // The fallback -1 is a value that is never saved here, so a key missing from the file fails
    // the check instead of passing as a default.
    EXPECT_EQ(Preferences::GetInt("soundsEnabled", -1), 0);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("soundsVolume", -1), 0.25f);
    EXPECT_EQ(Preferences::GetInt("musicEnabled", -1), 1);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("musicVolume", -1), 0.75f);
    EXPECT_EQ(Preferences::GetInt("notification", -1), 0);
}

}  // namespace
