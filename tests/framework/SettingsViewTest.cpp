/*
 * Drives the settings popup and the quit confirmation through their controls and checks what
 * reaches the settings, the sound manager, the camera lock and the preferences. Opening copies the
 * settings into the controls, edits flow back at once, and closing or destroying the popup saves
 * them. The confirmation takes no lock, and closes only after its effect has run. Tests that
 * repeat a case clear the world and build it again for each round.
 */
#include <array>

#include "platform/storage/Preferences.h"
#include "framework/registries/Static_Panels.h"
#include "tests/framework/SettingsFixture.h"

using platform::Preferences;
using Lock = CameraLocker::LockType;

namespace {

class SettingsViewTest : public settingstest::SettingsTest {
protected:
    // Sounds off at 0.8, music on at 0.3, notifications off: nothing like the controls' own start.
    void StoreUnusualSettings() {
        Preferences::SetInt("soundsEnabled", 0);
        Preferences::SetFloat("soundsVolume", 0.8f);
        Preferences::SetFloat("musicVolume", 0.3f);
        Preferences::SetInt("notification", 0);
    }
};

TEST_F(SettingsViewTest, TheFirstOpeningShowsTheSettingsWithoutChangingThem) {
    StoreUnusualSettings();
    Build();
    Step();
    EXPECT_EQ(Static_Panels::s_settingsView.Get(), settingsView);
    // Filling the controls may fire their change events. If one wrote back before the others were
    // filled, their starting values would replace the stored settings, which the last five checks
    // would show.
    settingsView->OpenView();

    EXPECT_TRUE(SettingsShown());
    EXPECT_FALSE(soundToggle->GetIsOn());
    EXPECT_TRUE(musicToggle->GetIsOn());
    EXPECT_FALSE(notificationToggle->GetIsOn());
    EXPECT_FLOAT_EQ(soundSlider->GetValue(), 0.8f);
    EXPECT_FLOAT_EQ(musicSlider->GetValue(), 0.3f);
    EXPECT_FALSE(soundHandle->IsActiveSelf());  // a handle only while its switch is on
    EXPECT_TRUE(musicHandle->IsActiveSelf());
    EXPECT_TRUE(camera->locker.Holds(Lock::POPUP));

    EXPECT_FALSE(settings->SoundsEnabled());
    EXPECT_FLOAT_EQ(settings->SoundsVolumeRaw(), 0.8f);
    EXPECT_TRUE(settings->MusicEnabled());
    EXPECT_FLOAT_EQ(settings->MusicVolumeRaw(), 0.3f);
    EXPECT_FALSE(settings->Notification());
}

TEST_F(SettingsViewTest, EditsApplyAtOnceAndTheVolumeIsKeptWhileSoundsAreOff) {
    StoreUnusualSettings();
    Build();
    Step();
    settingsView->OpenView();
    EXPECT_FLOAT_EQ(sounds->GetSoundVolume(), 0);  // off, though the slider shows 0.8

    // The slider is not touched, so the 0.8 expected below has to be the volume kept while sounds
    // were off.
    soundToggle->SetIsOn(true);
    EXPECT_TRUE(settings->SoundsEnabled());
    EXPECT_FLOAT_EQ(sounds->GetSoundVolume(), 0.8f);
    EXPECT_TRUE(soundHandle->IsActiveSelf());

    musicSlider->SetValue(0.6f);
    EXPECT_FLOAT_EQ(sounds->GetMusicVolume(), 0.6f);
    musicToggle->SetIsOn(false);
    EXPECT_FLOAT_EQ(sounds->GetMusicVolume(), 0);
    EXPECT_FALSE(musicHandle->IsActiveSelf());
    notificationToggle->SetIsOn(true);
    EXPECT_TRUE(settings->Notification());
    // StoreUnusualSettings leaves this key out, so its absence shows that none of the edits above
    // caused a save.
    EXPECT_FALSE(Preferences::HasKey("musicEnabled"));  // saved only on close
}

TEST_F(SettingsViewTest, EachCloseButtonHidesUnlocksAndSaves) {
    const char* names[] = {"apply", "close", "backlight"};
    for (int which = 0; which < 3; ++which) {
        SCOPED_TRACE(names[which]);
        // Without this, the 0 saved in the round before would let a button that saves nothing
        // pass.
        Preferences::DeleteAll();
        Build();
        Step();
        settingsView->OpenView();
        soundToggle->SetIsOn(false);
        // The array is made inside the loop because each Build creates new buttons, and pointers
        // taken earlier would be stale.
        platform::ui::Button* button = std::array{apply, close, background}[static_cast<std::size_t>(which)];
        Click(*button);
        EXPECT_FALSE(SettingsShown());
        EXPECT_FALSE(camera->locker.Holds(Lock::POPUP));
        EXPECT_TRUE(camera->Swallowing());
        EXPECT_EQ(Preferences::GetInt("soundsEnabled", -1), 0);
        EXPECT_EQ(Preferences::GetInt("notification", -1), 1);
        Clear();
    }
}

TEST_F(SettingsViewTest, AnEditIsSavedWhenThePopupGoesWithItsScene) {
    Build();
    Step();
    settingsView->OpenView();
    musicSlider->SetValue(0.9f);
    // The popup saves while it is being removed, and the settings manager is going in the same
    // frame, so the edit must be written even though both are on their way out.
    world().Destroy(&settingsView->gameObject());
    world().Destroy(&settings->gameObject());  // in the same frame, as a scene unload does
    Step();
    EXPECT_FLOAT_EQ(Preferences::GetFloat("musicVolume", -1), 0.9f);
    EXPECT_EQ(Static_Panels::s_settingsView.Get(), nullptr);
}

TEST_F(SettingsViewTest, TheLeaveButtonAsksForConfirmationOverThePopup) {
    Build();
    Step();
    settingsView->OpenView();
    Click(*leave);
    EXPECT_TRUE(ExitShown());
    // The settings popup stays open underneath, so declining leads back to it.
    EXPECT_TRUE(SettingsShown());
}

TEST_F(SettingsViewTest, TheConfirmationQuitsOnYes) {
    Build();
    Step();
    exitView->OpenView();
    EXPECT_FALSE(camera->locker.Holds(Lock::POPUP));  // it holds no lock
    EXPECT_FALSE(world().QuitRequested());
    Click(*yes);
    EXPECT_TRUE(world().QuitRequested());
}

TEST_F(SettingsViewTest, TheConfirmationClosesOnceThroughItsEffect) {
    for (bool viaBacklight : {false, true}) {
        SCOPED_TRACE(viaBacklight ? "backlight" : "no");
        Build();
        Step();
        exitView->OpenView();
        Step();
        Click(viaBacklight ? *exitBackground : *no);
        // Half of 0.5 seconds is two frames, so the effect is midway when the extra clicks arrive.
        Run(closeSeconds / 2);
        EXPECT_TRUE(ExitShown());  // still disappearing
        Click(*exitBackground);    // ignored: a close is running
        Click(*no);
        // The remaining 0.25 seconds complete the first close. Had a click restarted the effect,
        // the popup would still be shown here.
        Run(closeSeconds / 2);
        EXPECT_FALSE(ExitShown());
        Step();
        // Shows that the state which ignored the extra clicks is reset once the close has ended.
        exitView->OpenView();  // and it opens again after
        EXPECT_TRUE(ExitShown());
        EXPECT_FALSE(world().QuitRequested());
        Clear();
    }
}

}  // namespace
