#include <gtest/gtest.h>

#include "framework/clock/ManagerTime.h"
#include "framework/connection/ManagerConnection.h"
#include "framework/content/ContentDataTable.h"
#include "framework/content/ContentLibrary.h"
#include "framework/events/GameEvent.h"
#include "framework/events/GameEventBus.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "hobos/ThisPanelHoboStats.h"
#include "platform/core/World.h"
#include "platform/time/Time.h"
#include "scenes/GameScenes.h"
#include "scenes/ManagerStart.h"
#include "shelter/ThisPanelBuilding.h"
#include "shelter/ThisPanel_MaterialBuy.h"
#include "tests/support/HeadlessWorld.h"

namespace {

// Boots every scene of the game headless on the shipped content. Settings are read when
// the managers are created and on their first frames, so a table that lacks a key the
// code reads fails here, as does any error the start-up logs.
class SceneBootTest : public testsupport::WorldTest {
protected:
    ContentLibrary content{SHELTER_CONTENT_DIR "/tables"};
    LaunchSettings settings;

    void SetUp() override {
        settings.localClock = true;   // no time server: the clock is the device's
        GameScenes::Register(world(), content, settings);
    }
    void ExpectNoErrors() {
        for (const auto& line : headless.log().Lines())
            EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
    }
};

TEST_F(SceneBootTest, EveryScenePassesItsFirstFramesWithoutErrors) {
    for (const char* scene : {GameScenes::First, "LoadGame", "MainGame"}) {
        world().LoadScene(scene);
        headless.StepFrames(10);
        EXPECT_EQ(world().ActiveScene().Name(), scene);
    }
    ExpectNoErrors();
}

TEST_F(SceneBootTest, TheMainSceneRunsOnceTheClockIsValidAndAnnouncesTheLoad) {
    world().LoadScene(GameScenes::First);
    headless.Step();
    ASSERT_TRUE(ManagerTime::IsValid());
    int loads = 0;
    world().LoadScene("MainGame");
    // The bus exists from the main scene's creation on; LOAD_DONE comes with its first frame.
    Static_Managers::GameEventBus()->Register(GameEventType::LOAD_DONE, GameEventCallback::From([&](GameEvent&) { ++loads; }));
    headless.StepFrames(3);
    EXPECT_EQ(loads, 1);
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1);
    ExpectNoErrors();
}

// Each entering of the main scene sets up its panels before any first frame: the build panel's
// cards, the hobo card's managers, the buy popup's prices.
TEST_F(SceneBootTest, EachMainSceneSetsUpItsPanelsWhenItIsCreated) {
    world().LoadScene(GameScenes::First);
    headless.Step();
    const ContentDataTable& prices = content.Table("resourcePopupSettings");
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        world().LoadScene("MainGame");
        ThisPanelBuilding* building = world().FindObjectOfType<ThisPanelBuilding>(true);
        ASSERT_NE(building, nullptr);
        EXPECT_FALSE(building->Cards().empty());
        ASSERT_NE(Static_Panels::s_hoboCard.Get(), nullptr);
        EXPECT_TRUE(Static_Panels::s_hoboCard.Get()->managerUI);
        ThisPanel_MaterialBuy* buy = Static_Panels::s_panelMaterialBuy.Get();
        ASSERT_NE(buy, nullptr);
        EXPECT_EQ(buy->priceWater, prices.SettingValue("priceWater").ToInt());
        EXPECT_EQ(buy->pricePill, prices.SettingValue("pricePill").ToInt());
        headless.StepFrames(3);
    }
    ExpectNoErrors();
}

// A scene without some of the panels starts all the same.
TEST_F(SceneBootTest, TheStartPassesOverPanelsTheSceneLacks) {
    EXPECT_NO_THROW(world().CreateGameObject("MainGame").AddComponent<ManagerStart>());
    headless.Step();
}

} // namespace
