/*
 * Drives the room panel over production rooms with a hand-stepped clock and checks its texts, its
 * speed-up button and the moment it closes. The fixture builds the hub and the panel; a test then
 * makes a room, opens the panel on it and moves time with Second(). Changes to workers, power and
 * fire are looked for after the next clock second, while a batch set to completion closes its
 * panel at once. Tokens and video ads come from the shared base world, so a test sets them before
 * the panel is opened or set up again, which is when the button picks its way of payment.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/helpers/Conversion.h"
#include "framework/hud/ManagerUI.h"
#include "framework/widgets/ThisButtonAdd.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisPlacesFire.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scenes/MainGameHud.h"
#include "scenes/MainGameRoomPanel.h"
#include "shelter/ThisPanelRoom.h"
#include "tests/production/ProductionTestWorld.h"

namespace {

using namespace productiontest;

// The room panel over the production rooms, as the main scene builds it; a room is shown by
// selecting it in the hub and opening the panel, as a tap on a powered room does.
class ProductionPanelTest : public ProductionTest {
public:
    ProductionPanelTest() {
        {
            // Hub and panel are created in one batch that ends with this scope, so both stand
            // complete before FrameAt runs the first frame.
            platform::World::CreationBatch batch(world());
            const MainGameHud::Hub hub = MainGameHud::BuildHub(parts);
            ui = &hub.ui;
            panel = &MainGameRoomPanel::Build(content, parts, *ui, hub.hud.transform());
        }
        FrameAt(now);
        // Sixty seconds lies between the 100 s and the 50 s left over in the speed-up cases below,
        // so one of them is halved and the other finished.
        tokens->finalSpeedUpInterval = 60;
    }

    // PanelOpen takes no argument: the room has to be selected in the hub before the call.
    void Open(ThisRoom& room) {
        ui->selectedRoom = &room.gameObject();
        panel->PanelOpen();
    }
    // The constructor has already run the frame at START, so the first call plays START + 1.
    void Second() { FrameAt(++now); }
    // Reads the tabs in child order, passing over children without a "Text" child and those with
    // an "Arrow". The time tab comes last, which is why tests look at back().
    std::vector<std::string> Tabs() const {
        std::vector<std::string> texts;
        for (platform::Transform* child : panel->infoPanel->transform().Children())
            if (platform::Transform* text = child->Find("Text"); text && !child->Find("Arrow"))
                texts.push_back(text->gameObject().GetComponent<platform::ui::Text>()->GetText());
        return texts;
    }
    // The production time is in seconds and is divided by 60 to hand over minutes. Since the
    // expected text comes from the same conversion, the tests pin the values shown, not the
    // wording.
    static std::string TimeLeft(const ThisRoomProduction& p) {
        return Conversion::GetWaitingTimeText(p.completePrecent(), p.GetProductionTime() / 60);
    }
    std::string Label() const { return panel->buttonAdd->buttonTextSet; }
    // Calls the click handlers directly instead of sending a touch, so whether the button can be
    // pressed is asserted separately. The frame afterwards lets the click take effect before
    // results are read.
    void TapSpeedUp() {
        panel->buttonAdd->button->onClick.Invoke();
        headless.Step();
    }

    ManagerUI* ui = nullptr;
    ThisPanelRoom* panel = nullptr;
    std::int64_t now = START;
};

TEST_F(ProductionPanelTest, AProductionRoomShowsItsHobosBatchAndTimeLeftEverySecond) {
    ThisRoom& room = WorkingRoom(Room::production_0, 3, 1);
    ThisRoomProduction& production = ProductionOf(room);
    // With tokens in stock the label carries sprite 1; the video variant further down carries
    // sprite 0.
    income->currentTokens(2);
    Open(room);
    ASSERT_TRUE(panel->IsShown());
    // The tabs hold working against possible hobos, the batch size and the time left.
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"1/2", std::to_string(production.production), TimeLeft(production)}));
    ASSERT_NE(panel->buttonAdd.Get(), nullptr);
    EXPECT_EQ(Label(), "SPEED UP  <sprite=1>+ 50%") << "a five-minute batch is halved, not finished";
    EXPECT_TRUE(panel->buttonAdd->button->IsInteractable());

    const std::string before = panel->reloadTabTime->GetText();
    Second();
    Second();
    EXPECT_NE(panel->reloadTabTime->GetText(), before);
    EXPECT_EQ(panel->reloadTabTime->GetText(), TimeLeft(production));

    // Nobody works: the time and the button say so, and only a new set-up turns the button on again.
    room.people().front()->GetComponent<ThisHuman>()->m_wannaQuit = true;
    Second();
    EXPECT_EQ(panel->reloadTabTime->GetText(), "---");
    EXPECT_EQ(Label(), "ON BREAK");
    EXPECT_FALSE(panel->buttonAdd->button->IsInteractable());
    room.people().front()->GetComponent<ThisHuman>()->m_wannaQuit = false;
    Second();
    EXPECT_EQ(panel->reloadTabTime->GetText(), TimeLeft(production));
    EXPECT_FALSE(panel->buttonAdd->button->IsInteractable());
    panel->DataSetUp();
    EXPECT_TRUE(panel->buttonAdd->button->IsInteractable());
}

TEST_F(ProductionPanelTest, AnIdleRoomOrAWaitingBatchShowsNoTimeAndNoSpeedUp) {
    // Build alone puts nobody to work, so this room has no running batch, unlike one from
    // WorkingRoom.
    ThisRoom& idle = Build(3, 0, Room::production_0);
    Open(idle);
    EXPECT_EQ(Tabs().back(), "---");
    EXPECT_EQ(panel->buttonAdd.Get(), nullptr);

    ThisRoom& done = WorkingRoom(Room::production_1, 5, 3);
    ProductionOf(done).completePrecent(1);
    Open(done);
    EXPECT_EQ(Tabs().back(), "---");
    EXPECT_EQ(panel->buttonAdd.Get(), nullptr);
}

// 100 s left of a 200 s batch is halved; 50 s left finishes it.
TEST_F(ProductionPanelTest, ASpeedUpHalvesWhatRemainsOrFinishesTheBatch) {
    ThisRoom& room = WorkingRoom(Room::production_0, 3, 1);
    ThisRoomProduction& production = ProductionOf(room);
    const struct {
        // At 0.5 of 200 s, 100 s are left; halving leaves 50 s, which is 0.75. At 0.75 the
        // remaining 50 s are under the interval of 60, so the batch goes to 1.
        float before, after;
    } cases[] = {{0.5f, 0.75f}, {0.75f, 1}};
    for (const auto& c : cases) {
        production.productionTimeM = 200.0f / 60;
        ASSERT_FLOAT_EQ(production.GetProductionTime(), 200);
        production.completePrecent(c.before);
        // The speed-up is applied straight to the chosen production, without panel or payment, to
        // test the arithmetic alone.
        tokens->selectedRoomProduction = &production;
        tokens->SpeedUpRoomProductionTimeApply();
        EXPECT_FLOAT_EQ(production.completePrecent(), c.after) << c.before;
    }
    EXPECT_TRUE(production.complete);
}

TEST_F(ProductionPanelTest, TheSpeedUpIsPaidByATokenOrByTheVideo) {
    ThisRoom& room = WorkingRoom(Room::production_0, 3, 1);
    ThisRoomProduction& production = ProductionOf(room);
    income->currentTokens(1);
    Open(room);
    TapSpeedUp();
    EXPECT_EQ(income->currentTokens(), 0);
    // A fresh batch of 300 s loses half of what is left, 150 s, and stands at 0.5.
    EXPECT_FLOAT_EQ(production.completePrecent(), 0.5f);
    ASSERT_NE(panel->buttonAdd.Get(), nullptr) << "the panel set itself up again";
    EXPECT_EQ(panel->reloadTabTime->GetText(), TimeLeft(production));

    // Without tokens the video pays, and only once it has been watched.
    ads->available = true;
    panel->DataSetUp();
    headless.Step();  // the ad check sees the video ready
    ASSERT_TRUE(panel->buttonAdd->button->IsInteractable());
    EXPECT_EQ(Label(), "SPEED UP  <sprite=0>+ 50%");
    TapSpeedUp();
    EXPECT_EQ(ads->shown, (std::vector<std::string>{"SpeedUpRoom"}));
    // Showing the video changes nothing yet. The grant then halves the remaining half, 0.5 to
    // 0.75, and a repeated grant finds no speed-up pending.
    EXPECT_FLOAT_EQ(production.completePrecent(), 0.5f);
    ads->Grant("SpeedUpRoom");
    EXPECT_FLOAT_EQ(production.completePrecent(), 0.75f);
    ads->Grant("SpeedUpRoom");
    EXPECT_FLOAT_EQ(production.completePrecent(), 0.75f) << "one video, one speed-up";
}

// Power loss or a fire, smouldering or burning, closes the panel at the next clock second.
TEST_F(ProductionPanelTest, ThePanelClosesAtTheNextSecondWhenItsRoomLosesPowerOrCatchesFire) {
    struct Case {
        const char* what;
        std::function<void(ThisRoom&)> strike;
    };
    const Case cases[] = {
        {"power loss", [](ThisRoom& r) { r.electricity(false); }},
        {"a smouldering fire", [](ThisRoom& r) { r.roomFire->waitForFireTimeSec = 20; }},
        {"a burning fire", [](ThisRoom& r) { r.roomFire->isFire = true; }},
    };
    // The rooms of earlier cases stay standing, so each case builds three places further along.
    int x = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ThisRoom& room = WorkingRoom(Room::production_0, x, 1);
        x += 3;
        // The fire is attached before the panel opens, so the strikes have one to set off.
        room.roomFire = &headless.Create("Fires", &room.transform()).AddComponent<ThisPlacesFire>();
        Open(room);
        Second();
        // A quiet second first shows that the strike closes the panel, not the passing of time or
        // the mere presence of a fire object.
        ASSERT_TRUE(panel->IsShown());
        c.strike(room);
        Second();
        EXPECT_FALSE(panel->IsShown());
    }
}

// A finished batch of the open room takes the place of its panel; another room's batch does not.
TEST_F(ProductionPanelTest, TheOpenRoomsFinishedBatchClosesItsPanel) {
    ThisRoom& room = WorkingRoom(Room::production_0, 3, 1);
    ThisRoom& other = WorkingRoom(Room::production_1, 5, 3);
    Open(room);
    // The other room goes first, while the panel is still open and could wrongly react.
    ProductionOf(other).completePrecent(1);
    EXPECT_TRUE(panel->IsShown()) << "another room's batch";
    ProductionOf(room).completePrecent(1);
    EXPECT_FALSE(panel->IsShown());
}

}  // namespace
