/*
 * Builds the economy from the shipped tables and follows one payment from request to effect. The
 * managers are created and wired inside a batch, a step starts them, and the test then checks the
 * registry, the starting stock and a payment by simulated video.
 */
#include <filesystem>

#include "framework/clock/ManagerTime.h"
#include "framework/content/ContentLibrary.h"
#include "framework/registries/Static_Managers.h"
#include "scenes/MainGameEconomy.h"
#include "scenes/MainGameParts.h"
#include "scenes/MainGameRegistries.h"
#include "services/ads/ManagerIronSource.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ManagerResource.h"
#include "shelter/ManagerTokens.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using EconomyBuildTest = testsupport::WorldTest;

// The scene's economy on the shipped tables: published, started, and a video-paid action that
// pays when the simulated video ends.
TEST_F(EconomyBuildTest, WiresTheManagersAndTheVideoGlue) {
    const ContentLibrary content(std::filesystem::path(SHELTER_CONTENT_DIR) / "tables");
    EconomyParts parts;
    {
        platform::World::CreationBatch batch(world());
        headless.Create("ManagerTime").AddComponent<ManagerTime>().allowLocalTime = true;
        GameScenes::MainGameParts scene;
        // Must come before BuildEconomy, which is handed the managers registry through
        // scene.managers.
        MainGameRegistries::Build(scene);
        parts = BuildEconomy(content, *scene.managers);
    }
    headless.Step();
    EXPECT_EQ(Static_Managers::ManagerIncome(), parts.income);
    EXPECT_EQ(Static_Managers::ManagerResource(), parts.resource);
    EXPECT_EQ(Static_Managers::ManagerIronSource(), parts.ads);
    EXPECT_FLOAT_EQ(parts.resource->Get("can"), 500);
    EXPECT_GT(parts.income->lastUpdateTime, 0);

    // With no tokens left, the action has to be paid for by watching the video.
    parts.income->currentTokens(0);
    int applied = 0;
    parts.tokens->PayFor("SpeedUpRoom", nullptr, [&] { ++applied; });
    EXPECT_TRUE(parts.ads->IsShowing());
    // Runs just past the video's length; the callback must have fired exactly once by then.
    headless.RunFor(parts.ads->simulatedVideoSeconds + 0.1);
    EXPECT_EQ(applied, 1);
}

}  // namespace
