/*
 * Builds a small settings scene that the settings tests share, and gives them shortcuts to drive
 * it. Build creates the managers, registries and both popups in one batch and keeps pointers to
 * the parts a test presses or reads. Tests then click buttons, press the back key and advance time
 * in fixed frames. Clear removes it all, after which Build may run again and refills the pointers.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "framework/audio/ManagerSounds.h"
#include "framework/camera/ManagerCamera.h"
#include "framework/registries/Static_Managers.h"
#include "framework/settings/ExitGameView.h"
#include "framework/settings/SettingsManager.h"
#include "framework/settings/SettingsView.h"
#include "framework/settings/UseButtonOnKeyPress.h"
#include "framework/widgets/UIAppearEffectScaleUp.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "progression/ManagerTutorial.h"
#include "scenes/MainGameParts.h"
#include "scenes/MainGameRegistries.h"
#include "tests/support/HeadlessWorld.h"

namespace settingstest {

// The settings popup and the quit confirmation as the main scene wires them, without
// their looks: a sound manager, the settings, a camera holding the locks, and both
// popups hidden. The settings popup closes at once; the confirmation through a
// disappearing effect of `closeSeconds`.
class SettingsTest : public testsupport::WorldTest {
protected:
    static constexpr float closeSeconds = 0.5f;
    // Four frames make up closeSeconds. Both values are exact in binary, so half the effect is
    // exactly two frames with no rounding drift.
    static constexpr double frame = 0.125;

    // None creates no tutorial manager at all; Running and Finished create one that differs only
    // in its saved step.
    enum class Tutorial { None, Running, Finished };

    // Builds everything in one batch, as a scene load does. Stored preferences must be set before.
    void Build(Tutorial tutorial = Tutorial::None) {
        // The batch lasts until Build returns, so components are created only after the references
        // between them have been set.
        platform::World::CreationBatch batch(world());
        sounds = &headless.Create("ManagerSounds").AddComponent<ManagerSounds>();
        settings = &headless.Create("SettingsManager").AddComponent<SettingsManager>();
        if (tutorial != Tutorial::None) {
            auto& t = headless.Create("ManagerTutorial").AddComponent<ManagerTutorial>();
            t.stepToSave = tutorial == Tutorial::Finished ? ManagerTutorial::FINISHED_STEP : 3;
        }
        auto& cameraObject = headless.Create("ManagerCamera");
        camera = &cameraObject.AddComponent<ManagerCamera>();
        camera->SetEnabled(false);  // only its locks matter here
        GameScenes::MainGameParts parts;
        // This fills in the registry components in parts, so it has to come before the camera is
        // assigned to one of them.
        MainGameRegistries::Build(parts);
        parts.managers->managerCamera = camera;

        // The confirmation comes first, because BuildSettings stores exitView and reads its
        // m_view.
        BuildExit();
        BuildSettings();
    }

    // Destroys everything, so that a table's next row builds afresh.
    void Clear() {
        // Destroying the roots takes their children along, and the frame after it lets the
        // destruction finish. The pointers in this fixture keep their old values, so they must not
        // be used until the next Build.
        for (platform::GameObject* root : world().ActiveScene().GetRootGameObjects()) world().Destroy(root);
        Step();
    }

    platform::ui::Button& MakeButton(const std::string& name, platform::GameObject& parent) {
        return headless.Create(name, &parent.transform()).AddComponent<platform::ui::Button>();
    }

    void Step() { headless.Step(frame); }
    void Run(double seconds) { headless.RunFor(seconds, frame); }
    // The key goes down before the frame runs, so that components polling input see it within this
    // one step.
    void PressBack() {
        world().input.KeyDown(platform::Key::Escape);
        Step();
    }
    // Runs the button's listeners directly, with no pointer input, so a click works the same
    // whether or not the button is on screen.
    static void Click(platform::ui::Button& button) { button.onClick.Invoke(); }

    bool SettingsShown() const { return settingsView->IsShown(); }
    bool ExitShown() const { return exitView->IsShown(); }

    // The world owns these objects. The pointers are null before the first Build and are set again
    // by each later one.
    ManagerSounds* sounds = nullptr;
    SettingsManager* settings = nullptr;
    ManagerCamera* camera = nullptr;
    SettingsView* settingsView = nullptr;
    ExitGameView* exitView = nullptr;
    platform::ui::Toggle* soundToggle = nullptr;
    platform::ui::Toggle* musicToggle = nullptr;
    platform::ui::Toggle* notificationToggle = nullptr;
    platform::ui::Slider* soundSlider = nullptr;
    platform::ui::Slider* musicSlider = nullptr;
    platform::GameObject* soundHandle = nullptr;
    platform::GameObject* musicHandle = nullptr;
    platform::ui::Button* leave = nullptr;
    platform::ui::Button* apply = nullptr;
    platform::ui::Button* close = nullptr;
    platform::ui::Button* background = nullptr;
    platform::ui::Button* yes = nullptr;
    platform::ui::Button* no = nullptr;
    platform::ui::Button* exitBackground = nullptr;

private:
    void BuildExit() {
        auto& holder = headless.Create("ExitGame");
        exitView = &holder.AddComponent<ExitGameView>();
        // The popup's component sits on the holder and its looks on this child, so hiding the
        // child leaves the component's own object active.
        auto& view = headless.Create("View", &holder.transform());
        auto& effect = view.AddComponent<UIAppearEffectScaleUp>();
        effect.m_activateOnEnable = false;
        effect.m_time = closeSeconds;
        effect.m_target = &view;
        exitView->m_view = &view;
        exitView->m_dissapearEffect = &effect;
        // The chained assignment gives the popup and the test the same button.
        exitView->m_yesButton = yes = &MakeButton("Yes", view);
        exitView->m_noButton = no = &MakeButton("No", view);
        exitView->m_backgroundCloseButton = exitBackground = &MakeButton("Backlight", view);
        // The back key is tied to the No button, so it goes through the same close as a click on
        // No.
        auto& back = no->gameObject().AddComponent<UseButtonOnKeyPress>();
        back.m_ignoreTutorial = true;
        // Hidden last, once its children and references are in place; the holder itself stays
        // active.
        view.SetActive(false);
    }

    void BuildSettings() {
        auto& holder = headless.Create("Settings");
        settingsView = &holder.AddComponent<SettingsView>();
        auto& view = headless.Create("View", &holder.transform());
        auto toggle = [&](const char* name) {
            return &headless.Create(name, &view.transform()).AddComponent<platform::ui::Toggle>();
        };
        // Returns the slider and hands its handle object back through the reference, so the handle
        // fields further down must be assigned after the slider calls.
        auto slider = [&](const char* name, platform::GameObject*& handle) {
            auto& s = headless.Create(name, &view.transform()).AddComponent<platform::ui::Slider>();
            handle = &headless.Create("Handle", &s.transform());
            return &s;
        };
        SettingsView& v = *settingsView;
        v.m_view = &view;
        v.m_soundToggle = soundToggle = toggle("SoundToggle");
        v.m_musicToggle = musicToggle = toggle("MusicToggle");
        v.m_notificationToggle = notificationToggle = toggle("NotificationToggle");
        v.m_soundSlider = soundSlider = slider("SoundSlider", soundHandle);
        v.m_musicSlider = musicSlider = slider("MusicSlider", musicHandle);
        v.m_soundSliderHandle = soundHandle;
        v.m_musicSliderHandle = musicHandle;
        v.m_leaveButton = leave = &MakeButton("Leave", view);
        v.m_applyButton = apply = &MakeButton("Apply", view);
        v.m_closeButton = close = &MakeButton("Close", view);
        v.m_backgroundCloseButton = background = &MakeButton("Backlight", view);
        v.m_exitGameView = exitView;
        auto& back = close->gameObject().AddComponent<UseButtonOnKeyPress>();
        // While the confirmation's view is shown, the back key must not also close the settings
        // popup beneath it.
        back.m_blockObjects = {exitView->m_view};
        view.SetActive(false);
    }
};

}  // namespace settingstest
