#include <gtest/gtest.h>

#include "framework/clock/ManagerTime.h"
#include "framework/connection/ManagerConnection.h"
#include "framework/content/ContentLibrary.h"
#include "framework/events/GameEvent.h"
#include "framework/events/GameEventBus.h"
#include "platform/time/Time.h"
#include "scenes/GameScenes.h"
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
    GameEventBus::GetInstance()->Register(GameEventType::LOAD_DONE, GameEventCallback::From([&](GameEvent&) { ++loads; }));
    headless.StepFrames(3);
    EXPECT_EQ(loads, 1);
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1);
    ExpectNoErrors();
}

} // namespace
