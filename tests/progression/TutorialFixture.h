/*
 * Puts a tutorial driver into a headless world with a camera and three popups that show nothing,
 * so tests can play tutorials through and read back what is open. The two data tables are fixture
 * members that the driver gets by pointer; a test may change them, but has to do so before Build
 * wires the scene. After that the test starts the driver itself with InitTutorial, and feeds it
 * with Tap and Hobos or by closing a popup.
 */
#pragma once

#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/camera/ManagerCamera.h"
#include "framework/content/ContentDataTable.h"
#include "framework/events/HoboCountGameEvent.h"
#include "framework/registries/Static_Managers.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "progression/ManagerTutorial.h"
#include "progression/tutorial/TutorialPopup.h"
#include "scenes/MainGameParts.h"
#include "scenes/MainGameRegistries.h"
#include "tests/content/ContentTestTables.h"
#include "tests/support/HeadlessWorld.h"

namespace tutorialtest {

inline ContentDataTable Table(const std::string& name, nlohmann::json types, nlohmann::json rows) {
    return StoredTable(name, std::move(types), std::move(rows));
}

// A popup that knows the rows it is given and shows nothing.
class FakePopup : public TutorialPopup {
public:
    // The ids this popup accepts. Build leaves the set of the info popup empty, so that one
    // refuses whatever id it is asked for.
    std::set<std::string> rows;
    std::string shown;
    bool blendShown = true;

    void ShowBlend(bool on) override { blendShown = on; }

protected:
    // Refuses an id outside rows and leaves shown as it was, which is how a test stages a step
    // whose popup row does not exist.
    bool Fill(const std::string& id) override {
        if (!rows.contains(id)) return false;
        shown = id;
        return true;
    }
    void Hide() override { shown.clear(); }
};

// The tutorial argument goes into the "type" column, which ties a step to its tutorial; target and
// config stay empty because the steps built here use actions that need neither.
inline nlohmann::json Step(const std::string& id, const std::string& tutorial, const std::string& ui,
                           const std::string& uiTarget, const std::string& action, bool save) {
    return {{"id", id}, {"type", tutorial}, {"ui_type", ui}, {"ui_target", uiTarget}, {"action", action},
            {"target", ""}, {"config", nlohmann::json::object()}, {"save", save}};
}

// Two tutorials: "intro" from no hobo on (usage locked), "later" from three hobos on. The intro
// is a dialog closed by the player, a tip tapped away and a second dialog; only the tip saves.
class TutorialTest : public testsupport::WorldTest {
protected:
    ContentDataTable tutorials = Table("tutorials", {{"required_hobos", "Number"}, {"lock_usage", "Boolean"}},
                                       nlohmann::json::array({{{"id", "intro"}, {"required_hobos", 0}, {"lock_usage", true}},
                                                              {{"id", "later"}, {"required_hobos", 3}, {"lock_usage", false}}}));
    // Kept as raw JSON because Build turns it into the steps table: a test replaces this value
    // first and then calls Build.
    nlohmann::json stepRows = nlohmann::json::array({
        Step("hello", "intro", "dialog", "d1", "dialog_close", false),
        Step("tip", "intro", "tip", "t1", "any_click", true),
        Step("bye", "intro", "dialog", "d2", "dialog_close", false),
        Step("later_tip", "later", "tip", "t1", "any_click", true),
    });
    ContentDataTable steps;

    ManagerTutorial* tutorial = nullptr;
    ManagerCamera* camera = nullptr;
    FakePopup* dialog = nullptr;
    FakePopup* info = nullptr;
    FakePopup* tip = nullptr;

    void Build(bool enabled = true) {
        // Overwrites the same table object in place, so a test that builds in a loop destroys the
        // earlier scene's roots before it calls Build again.
        steps = Table("tutorialSteps", {{"config", "JSON"}, {"save", "Boolean"}}, stepRows);
        platform::World::CreationBatch batch(world());
        GameScenes::MainGameParts parts;
        MainGameRegistries::Build(parts);
        Static_Managers& managers = *parts.managers;
        auto& cameraObject = headless.Create("ManagerCamera");
        camera = &cameraObject.AddComponent<ManagerCamera>();
        camera->SetEnabled(false);  // only its locks matter here
        managers.managerCamera = camera;
        tutorial = &headless.Create("ManagerTutorial").AddComponent<ManagerTutorial>();
        tutorial->tutorialEnabled = enabled;
        tutorial->tutorialsData = &tutorials;
        tutorial->tutorialStepsData = &steps;
        dialog = &headless.Create("Dialog").AddComponent<FakePopup>();
        dialog->rows = {"d1", "d2"};
        info = &headless.Create("Info").AddComponent<FakePopup>();
        tip = &headless.Create("Tip").AddComponent<FakePopup>();
        // Keeps the tip from taking the camera's POPUP lock; the dialog keeps its default and does
        // take it.
        tip->locksCamera = false;
        tip->rows = {"t1"};
        tutorial->dialogPanel = dialog;
        tutorial->infoPanel = info;
        tutorial->tipPanel = tip;
    }

    // Press and release get a frame each, so the driver can see the touch go down and come up
    // again.
    void Tap() {
        platform::Input::State().Press(0, {10, 10});
        headless.Step();
        platform::Input::State().Release(0);
        headless.Step();
    }

    // The count is the whole head count, not an increase: Hobos(3) meets a required_hobos of 3 by
    // itself.
    void Hobos(int count) {
        HoboCountGameEvent e(count);
        e.Dispatch();
    }
};

}  // namespace tutorialtest
