/*
 * Opens and closes the build panel over three other panels in the real main scene and checks that
 * they give way to it. Each case supplies one way to open a panel and one way to ask whether it is
 * shown, and the loop runs the same sequence on both. Time has to be advanced after each change
 * before the state is read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "hobos/ThisHuman.h"
#include "framework/registries/Static_Panels.h"
#include "hobos/ThisPanelHoboStats.h"
#include "shelter/ThisPanelBuilding.h"
#include "shelter/ThisPanelRoom.h"
#include "shelter/ThisPanelSchool.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/MainSceneFixture.h"

namespace {

using Room = Rooms::Room;

// The game's own main scene with the shipped tables.
class BuildPanelScene : public testsupport::MainSceneFixture<testsupport::WorldTest> {
protected:
    void SetUp() override {
        EnterTheMainScene();
        headless.StepFrames(5);
        FindManagers();
        // A failed assertion in SetUp keeps the test body from running, so the tests can use these
        // managers without checking them again.
        ASSERT_TRUE(building && income && humans && buildMode);
    }
    // Passing true includes inactive objects; the closed panel is inactive, and it must be found
    // to be opened.
    ThisPanelBuilding& BuildPanel() { return *world().FindObjectOfType<ThisPanelBuilding>(true); }
    bool BuildPanelOpen() { return BuildPanel().gameObject().IsActiveSelf(); }
};

// The build panel takes the screen: the hobo card, the room panel and the school panel close as it
// opens, and each opens again once it is closed.
TEST_F(BuildPanelScene, OpeningTheBuildPanelClosesThePanelsUnderIt) {
    ThisRoom& scrapyard = BuildRoom(Room::production_0, 3, 0);
    ThisRoom& school = BuildRoom(Room::school_1, 3, 1);
    ThisHuman* hobo = world().FindObjectOfType<ThisHuman>();
    ASSERT_NE(hobo, nullptr);
    struct Case {
        std::string name;
        std::function<void()> open;
        std::function<bool()> shown;
    };
    const Case cases[] = {
        {"hobo card", [&] { Static_Panels::s_hoboCard.Get()->ShowPanel(hobo->gameObject()); },
         [] { return Static_Panels::s_hoboCard.Get()->IsShown(); }},
        {"room panel", [&] { scrapyard.ShowInfoPanel(); }, [] { return Static_Panels::s_panelRoom.Get()->IsShown(); }},
        {"school panel", [&] { school.ShowInfoPanel(); }, [] { return Static_Panels::s_panelSchool.Get()->IsShown(); }},
    };
    for (const Case& c : cases)
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(c.name + " " + std::to_string(round));
            c.open();
            headless.RunFor(0.5);
            // Without this check, a panel that never opened would pass the later expectation that
            // it is closed.
            ASSERT_TRUE(c.shown());
            // The same call opens and closes, so the two calls must stay paired or the next round
            // starts with the panel open.
            BuildPanel().ShowOrHideBuildingPanel();
            headless.RunFor(1.0);
            EXPECT_TRUE(BuildPanelOpen());
            EXPECT_FALSE(c.shown()) << "closed by the build panel";
            BuildPanel().ShowOrHideBuildingPanel();
            headless.RunFor(1.0);
            EXPECT_FALSE(BuildPanelOpen());
        }
}

}  // namespace
