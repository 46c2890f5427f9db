/*
 * Runs one scrapyard through two batches in the main scene and checks what each collection does to
 * the money, the panel and the counter text. The fixture makes the workers, shifts the income
 * clock to end a batch and reads the shown cans. The test then taps the panel's buttons and
 * compares balances taken just before each tap. Order matters: the second batch relies on the
 * workers placed for the first, and every screenshot is timed to a stage of the collection.
 */
#include <gtest/gtest.h>

#include "framework/hud/ManagerUI.h"
#include "framework/hud/ThisPanelTopMain.h"
#include "framework/registries/Static_Managers.h"
#include "framework/widgets/ThisButtonAdd.h"
#include "hobos/ThisHuman.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/ads/ManagerIronSource.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ThisRoom.h"
#include "shelter/ThisRoomMaterial.h"
#include "shelter/ThisRoomProduction.h"
#include "tests/window/MainSceneWindowTest.h"

using namespace platform;
using Room = Rooms::Room;

namespace {

// The game's own main scene in a real window: hobos work in a scrapyard, its batch completes,
// and the player collects it once and then doubled through the simulated video.
class ProductionWindowTest : public testsupport::MainSceneWindowTest {
protected:
    void SetUp() override {
        MainSceneWindowTest::SetUp();
        // A skip in the base SetUp ends only that function, so this one has to stop by itself
        // before it touches scene pointers.
        if (IsSkipped()) return;
        tapSettle = 0.05;  // the collection's flight is shot right after its tap
        ASSERT_TRUE(building && income && ui);
        Play(0.1);
    }

    // Takes the button from the holder's children, so a caller can pass the object around it. The
    // middle is the corner plus half the size: x 100 and width 60 give 130.
    static Vector2 CentreOf(const GameObject& holder) {
        const Rect r = ui::RectTransform::Of(holder.GetComponentInChildren<ui::Button>(true)->gameObject()).GetScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // A hobo made as the tests of hobos make him, good at scrap.
    ThisHuman& Hobo() {
        ThisHuman* human = nullptr;
        {
            // The inner scope closes the batch before the clock runs, so the settings row and both
            // name tables are already in place by then.
            World::CreationBatch batch(world());
            human = &headless.Create("Hobo").AddComponent<ThisHuman>();
            human->humanData = &content.Row("hoboSettings");
            human->humanMaleNames = &content.Table("hoboNamesMale");
            human->humanFemaleNames = &content.Table("hoboNamesFemale");
        }
        Play(0.05);
        ThisHuman::StatMap stats;
        // Every stat gets a value first, then scrap is raised to 4. Two such hobos bring the 8
        // that the expected production time is divided by.
        for (People::Stats stat : People::STATS) stats[stat] = 1;
        stats[People::Stats::scrap] = 4;
        human->stats(stats);
        return *human;
    }
    // The batch's time passes on the game clock, as while the game was closed.
    void LetTheBatchFinish(ThisRoomProduction& production) {
        // The clock is in seconds. The cast drops a fraction and the extra 2 more than makes up
        // for it: a time of 30.7 moves the clock back 32. The short play afterwards lets the game
        // notice the gap.
        income->lastUpdateTime -= static_cast<std::int64_t>(production.GetProductionTime()) + 2;
        Play(0.3);
    }
    std::string CansShown() const {
        // Reads the text on screen, not the balance, because the two differ while the counter is
        // still running.
        const auto* top = ui->mainTopPanel->GetComponent<ThisPanelTopMain>();
        return top->textAmmountCans->GetText();
    }
};

TEST_F(ProductionWindowTest, HobosMakeABatchThatIsCollectedOnceAndThenDoubledWithAVideo) {
    // The room covers columns 3 and 4 of row 0, at level 1.
    ThisRoom& room = building->BuildRoom({3, 4}, {0, 0}, Room::production_0, 1);
    ASSERT_TRUE(room.MoveHumanHere(Hobo(), true, false));
    ASSERT_TRUE(room.MoveHumanHere(Hobo(), true, false));
    auto& production = *room.gameObject().GetComponent<ThisRoomProduction>();
    ThisRoomMaterial& panel = *production.panelMaterial;
    EXPECT_FLOAT_EQ(production.productionTimeM, 4.0f / 8) << "4 minutes for a skill of 8";
    Play(1.5);
    Save("production-working.png");
    EXPECT_GT(production.completePrecent(), 0);
    EXPECT_FALSE(panel.isOpen());

    LetTheBatchFinish(production);
    ASSERT_TRUE(production.complete);
    ASSERT_TRUE(panel.isOpen());
    Play(0.6);
    Save("production-ready.png");

    // Taken once the batch is ready and right before the tap, so the differences below are the
    // payout alone.
    const float scrap = income->currentScrap();
    const int cans = income->currentCans;
    const std::string cansBefore = CansShown();
    Tap(CentreOf(*panel.m_button1));
    EXPECT_FLOAT_EQ(income->currentScrap(), scrap + 10);
    EXPECT_EQ(income->currentCans, cans + 10);
    EXPECT_FALSE(production.complete);
    Play(0.2);
    Save("production-x1-flight.png");
    Play(1.2);
    Save("production-x1-done.png");
    EXPECT_FALSE(panel.isOpen());
    EXPECT_NE(CansShown(), cansBefore) << "the cans counter counted up";
    EXPECT_EQ(CansShown(), std::to_string(cans + 10));

    // Without tokens x2 is a video, simulated on the desktop: a wait of real seconds.
    income->currentTokens(0);
    Static_Managers::ManagerIronSource()->simulatedVideoSeconds = 1;
    // Nothing restarts production here: after the first collection the same two hobos have already
    // begun the next batch.
    LetTheBatchFinish(production);
    ASSERT_TRUE(panel.isOpen());
    Play(0.5);
    ASSERT_TRUE(panel.buttonAdd->button->IsInteractable()) << "a video is ready";
    Save("production-ready-x2.png");
    const float beforeVideo = income->currentScrap();
    Tap(CentreOf(*panel.m_button2));
    EXPECT_TRUE(production.complete) << "nothing before the video ends";
    // Outlasts the one-second video, so the doubled payout, twice the earlier 10, has arrived by
    // the next check.
    Play(1.2);
    EXPECT_NEAR(income->currentScrap(), beforeVideo + 20, 0.1f) << "the room uses a little scrap meanwhile";
    EXPECT_FALSE(production.complete);
    Play(0.15);
    Save("production-x2-flight.png");
    Play(1.2);
    EXPECT_FALSE(panel.isOpen());
    EXPECT_EQ(CansShown(), std::to_string(income->currentCans));
}

}  // namespace
