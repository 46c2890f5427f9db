/*
 * Runs the settings inside the real menu and main scenes, on a headless world with an audio
 * backend that only records what plays. The scenes are registered first, then loaded by name and
 * given a few frames to settle. From there the tests read the managers and popups through the
 * static registries and act as a player would, with button clicks and the back key. A closing
 * popup needs time to run its effect before its state is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/audio/ManagerSounds.h"
#include "framework/camera/ManagerCamera.h"
#include "framework/content/ContentLibrary.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "framework/settings/ExitGameView.h"
#include "framework/settings/SettingsManager.h"
#include "framework/settings/SettingsView.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "scenes/GameScenes.h"
#include "tests/support/HeadlessWorld.h"

namespace {

// The menu and the main scene as the game builds them, on the shipped sounds.
class SettingsSceneTest : public testsupport::WorldTest {
protected:
    static constexpr double frame = 0.125;

    ContentLibrary content{SHELTER_CONTENT_DIR "/tables"};

    void SetUp() override {
        LaunchSettings launch;
        launch.localClock = true;  // no time server: the main scene runs at once
        GameScenes::Register(world(), content, launch);
    }
    // Three frames let the load happen and the new objects run their first updates, such as
    // applying the volumes.
    void Load(const char* scene) {
        world().LoadScene(scene);
        headless.StepFrames(3, frame);
    }
    platform::NullAudioBackend& Null() {
        // Casting to a reference throws std::bad_cast if another backend is in use, so a wrong
        // setup fails here at once.
        return dynamic_cast<platform::NullAudioBackend&>(world().GetService<platform::AudioSystem>().Backend());
    }
    bool MusicPlaying() {
        // Looks for a voice by its clip name, whatever its volume, so muted music would still
        // count as playing.
        for (const auto* voice : Null().Playing())
            if (voice->clip->Name() == "music") return true;
        return false;
    }
    void PressBack() {
        world().input.KeyDown(platform::Key::Escape);
        headless.Step(frame);
    }
};

TEST_F(SettingsSceneTest, TheMenuPlaysTheMusicAtThePlayersVolume) {
    platform::Preferences::SetFloat("musicVolume", 0.2f);
    Load(GameScenes::First);
    ASSERT_NE(Static_Managers::ManagerSounds(), nullptr);
    EXPECT_TRUE(MusicPlaying());
    EXPECT_FLOAT_EQ(Static_Managers::ManagerSounds()->GetMusicVolume(), 0.2f);

    // The stored volume is still 0.2, so the zero after the second load can only come from the
    // switch.
    platform::Preferences::SetInt("musicEnabled", 0);
    Load(GameScenes::First);
    EXPECT_FLOAT_EQ(Static_Managers::ManagerSounds()->GetMusicVolume(), 0);
}

TEST_F(SettingsSceneTest, TheMainSceneHasMusicSoundsAndTheSettingsBehindTheHudButton) {
    Load(GameScenes::First);
    // Loaded after the menu, the order in which a player reaches it.
    Load("MainGame");
    ManagerSounds* sounds = Static_Managers::ManagerSounds();
    ASSERT_NE(sounds, nullptr);
    EXPECT_TRUE(MusicPlaying());
    // The shipped list must have one entry for each sound number below SoundCount.
    EXPECT_EQ(sounds->sounds.size(), static_cast<std::size_t>(ManagerSounds::SoundCount));
    ASSERT_NE(Static_Managers::SettingsManager(), nullptr);
    SettingsView* settings = Static_Panels::s_settingsView.Get();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->IsShown());

    platform::GameObject* button = world().Find("ButtonSettings");
    ASSERT_NE(button, nullptr);
    // Opening the popup also takes the camera's POPUP lock, which must be released when it closes.
    button->GetComponent<platform::ui::Button>()->onClick.Invoke();
    EXPECT_TRUE(settings->IsShown());
    EXPECT_TRUE(Static_Managers::ManagerCamera()->locker.Holds(CameraLocker::LockType::POPUP));

    // The back key closes it through its effect, then opens it again.
    PressBack();
    // Eight frames, to give the closing effect time to end; the popup counts as shown until then.
    headless.RunFor(1, frame);
    EXPECT_FALSE(settings->IsShown());
    EXPECT_FALSE(Static_Managers::ManagerCamera()->locker.Holds(CameraLocker::LockType::POPUP));
    PressBack();
    EXPECT_TRUE(settings->IsShown());

    // Leaving asks first; the back key then closes only the confirmation.
    world().Find("ButtonLeave")->GetComponent<platform::ui::Button>()->onClick.Invoke();
    // Found by type, since the confirmation is not read from a registry here.
    auto* exit = world().FindObjectOfType<ExitGameView>();
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(exit->IsShown());
    PressBack();
    headless.RunFor(1, frame);
    EXPECT_FALSE(exit->IsShown());
    EXPECT_TRUE(settings->IsShown());
    // A scene can seem to work while reporting a broken reference, so one error line anywhere in
    // the run fails the test and is printed.
    for (const auto& line : headless.log().Lines()) EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
}

}  // namespace
