/*
 * Follows a finished batch from the tap on its panel to the stocks. X1 credits the amount and its
 * cans within the tap and restarts the batch; the panel's animation runs afterwards on scaled time
 * and pays nothing more. X2 pays double, either for a token at once or when a video's reward
 * arrives, and that reward is tied to the batch it was asked for. The fixture keeps its own clock
 * and collects the resource events, so a test lets a batch complete, taps, and compares stocks,
 * events and analytics before and after.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/connection/ManagerConnection.h"
#include "framework/registries/Static_Managers.h"
#include "framework/widgets/ThisButtonAdd.h"
#include "platform/ui/Button.h"
#include "hobos/ThisHuman.h"
#include "hobos/Whereabouts.h"
#include "platform/ui/Text.h"
#include "tests/production/ProductionTestWorld.h"

namespace {

using namespace productiontest;

class CollectTest : public ProductionTest {
public:
    // An alcohol room (7 a batch, 60 s with a worker of skill 3) whose batch is complete.
    ThisRoom& CompleteAlcoholRoom(int x = 3) {
        ThisRoom& room = WorkingRoom(Room::production_1, x, 3);
        Complete(room);
        return room;
    }
    // Moves the shared clock on by 60 s, so it suits rooms whose batch takes no longer than that.
    // It throws when the batch is still running, because the tests would otherwise tap a panel
    // with nothing to collect.
    void Complete(ThisRoom& room) {
        now += 60;
        FrameAt(now);
        if (!ProductionOf(room).complete) throw std::runtime_error("the batch did not complete");
    }
    // Invokes the click handlers directly, with no pointer input and no frame in between, so what
    // a test reads next is the effect of the tap alone.
    static void Tap(const platform::Ref<platform::GameObject>& holder) {
        holder->GetComponentInChildren<platform::ui::Button>(true)->onClick.Invoke();
    }
    static void TapX1(ThisRoom& room) { Tap(PanelOf(room).m_button1); }
    static void TapX2(ThisRoom& room) { Tap(PanelOf(room).m_button2); }

    // Kept across calls, so a test that completes several batches always moves the clock forward.
    std::int64_t now = START;
};

TEST_F(CollectTest, X1CreditsTheBatchAndItsCansAtOnceAndReportsBoth) {
    ThisRoom& room = CompleteAlcoholRoom();
    ThisRoomMaterial& panel = PanelOf(room);
    ASSERT_TRUE(panel.isOpen());
    const float alcohol = income->currentAlcohol();
    const int cans = income->currentCans;
    // Dropping earlier events lets the checks below use fixed positions: the stock's event first,
    // then the one for the cans.
    events.clear();

    TapX1(room);
    // Before any frame: the stock and the cans are in, the next batch has started.
    EXPECT_FLOAT_EQ(income->currentAlcohol(), alcohol + 7);
    EXPECT_EQ(income->currentCans, cans + 4) << "0.5 x 7 = 3.5 rounds to the even 4";
    EXPECT_FALSE(ProductionOf(room).complete);
    EXPECT_EQ(ProductionOf(room).completePrecent(), 0);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].resource, "alcohol");
    EXPECT_FLOAT_EQ(events[0].change, 7);
    EXPECT_FLOAT_EQ(events[0].current, alcohol + 7);
    EXPECT_EQ(events[1].resource, "can");
    EXPECT_FLOAT_EQ(events[1].change, 4);
    EXPECT_FLOAT_EQ(events[1].current, static_cast<float>(cans + 4));
    EXPECT_EQ(AnalyticsNamed("currency_alcohol_acquire"), std::vector<std::string>{"7 room"});
    EXPECT_EQ(AnalyticsNamed("currency_can_acquire"), std::vector<std::string>{"4 room"});

    // A second tap while the collection plays pays nothing.
    TapX1(room);
    EXPECT_FLOAT_EQ(income->currentAlcohol(), alcohol + 7);
    EXPECT_TRUE(panel.isOpen()) << "the panel plays the collection";
    PlayOut();
    EXPECT_FALSE(panel.isOpen());
    EXPECT_FLOAT_EQ(income->currentAlcohol(), alcohol + 7) << "the flight only shows what was credited";
}

TEST_F(CollectTest, AFrozenGameAndASaveDuringTheFlightLoseNothing) {
    ThisRoom& room = CompleteAlcoholRoom();
    const float alcohol = income->currentAlcohol();
    TapX1(room);
    // PlayOut() runs on scaled time, so a scale of 0 holds the animation while frames go on. The
    // credit doesn't depend on it. The fixture's destructor sets the scale back to 1 for the tests
    // that follow.
    platform::Time::SetTimeScale(0);  // the connection freeze
    headless.StepFrames(120);
    // Whatever a save written now reads, the collection is in the stocks.
    EXPECT_FLOAT_EQ(income->currentAlcohol(), alcohol + 7);
    EXPECT_TRUE(PanelOf(room).isOpen()) << "the picture waits for the game";
    platform::Time::SetTimeScale(1);
    PlayOut();
    EXPECT_FALSE(PanelOf(room).isOpen());
}

// Each kind fills its own stock and reports its own keys; the pill room's event says "pill", as rewards do.
TEST_F(CollectTest, EveryKindFillsItsStock) {
    Lift(1);
    const struct {
        Room kind;
        int x, y, amount;
        const char* resource;
        const char* analytics;
    } kinds[] = {
        {Room::production_0, 3, 0, 10, "scrap", "currency_scrap_acquire"},
        {Room::production_1, 5, 0, 7, "alcohol", "currency_alcohol_acquire"},
        {Room::production_2, 7, 0, 4, "tabacco", "currency_tabacco_acquire"},
        {Room::production_3, 9, 0, 3, "water", "currency_water_acquire"},
        {Room::production_4, 1, 1, 2, "pill", "currency_pill_acquire"},
    };
    for (const auto& k : kinds) {
        ThisRoom& room = WorkingRoom(k.kind, k.x, 5, k.y);
        // Complete() would be too short here: water takes 6 minutes / skill 5 = 72 s. A long gap
        // covers all five kinds and still gives one batch.
        now += 30 * DAY;
        FrameAt(now);
        ASSERT_TRUE(ProductionOf(room).complete) << k.resource;
        const float before[] = {income->currentScrap(), income->currentAlcohol(), income->currentTabaco(),
                                static_cast<float>(income->currentWater), static_cast<float>(income->currentPills)};
        events.clear();
        TapX1(room);
        const float after[] = {income->currentScrap(), income->currentAlcohol(), income->currentTabaco(),
                               static_cast<float>(income->currentWater), static_cast<float>(income->currentPills)};
        // The stocks are listed in the order of the kinds table, so index i belongs to kinds[i].
        // Comparing addresses works because k is a reference into that table; a copy would match
        // no row. The four other stocks must not move.
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_FLOAT_EQ(after[i] - before[i], &k == &kinds[i] ? static_cast<float>(k.amount) : 0.0f)
                << k.resource << " collected, stock " << i;
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events[0].resource, k.resource);
        EXPECT_EQ(AnalyticsNamed(k.analytics), std::vector<std::string>{std::to_string(k.amount) + " room"});
        PlayOut();
    }
}

TEST_F(CollectTest, ScrapOverItsCapacityWaitsAndScrapAtItsCapacityIsCollected) {
    ThisRoom& room = WorkingRoom(Room::production_0, 3, 5);  // 60 s
    Complete(room);
    // The check looks at the stock before the collection, not at the result: half a unit above the
    // capacity is refused, while exactly at the capacity the whole batch of 10 goes in and ends
    // above it.
    income->currentScrap(income->currentScrapCap + 0.5f);
    TapX1(room);
    EXPECT_TRUE(ProductionOf(room).complete) << "refused: the batch waits";
    TapX2(room);
    EXPECT_TRUE(ProductionOf(room).complete);
    EXPECT_TRUE(ads->shown.empty()) << "nothing is offered for a refused collection";
    income->currentScrap(income->currentScrapCap);
    TapX1(room);
    EXPECT_FALSE(ProductionOf(room).complete);
    EXPECT_FLOAT_EQ(income->currentScrap(), income->currentScrapCap + 10);
}

TEST_F(CollectTest, X2WithATokenPaysTheTokenAndDoublesAtOnce) {
    ThisRoom& room = CompleteAlcoholRoom();
    income->currentTokens(1);
    const float alcohol = income->currentAlcohol();
    const int cans = income->currentCans;
    TapX2(room);
    EXPECT_EQ(income->currentTokens(), 0);
    EXPECT_FLOAT_EQ(income->currentAlcohol(), alcohol + 14);
    // The cans are worked out from the doubled amount, 0.5 x 14 = 7. Doubling the rounded cans of
    // a single batch would give 8.
    EXPECT_EQ(income->currentCans, cans + 7);
    EXPECT_TRUE(ads->shown.empty());
}

// A check for a video that ended while the game was frozen leaves x2 off; the connection's return
// sets the open panel up again.
TEST_F(CollectTest, OpenCollectPanelsAreSetUpAgainWhenTheConnectionComesBack) {
    ThisRoom& room = CompleteAlcoholRoom();
    income->currentTokens(1);
    ThisButtonAdd& x2 = *PanelOf(room).buttonAdd;
    // Puts the button by hand into the state that the set-up has to undo: disabled and without a
    // label.
    x2.button->SetInteractable(false);
    x2.buttonText->SetText("");
    {
        platform::World::CreationBatch batch(world());
        headless.Create("Connection").AddComponent<ManagerConnection>();
    }
    headless.Step();  // its first frame finds the clock valid
    EXPECT_TRUE(x2.button->IsInteractable());
    EXPECT_EQ(x2.buttonText->GetText(), "<sprite=1> COLLECT");
}

// Without tokens x2 shows a video; only its first reward pays, and only for the batch that still
// waits when the reward comes.
TEST_F(CollectTest, X2WithAVideoPaysOnceForTheBatchItWasWatchedFor) {
    income->currentTokens(0);
    ads->available = true;
    const struct {
        // A plain function pointer, so the lambdas can't capture anything and get the fixture and
        // the room as arguments.
        const char* what;
        // What happens between the tap on x2 and the reward.
        void (*meanwhile)(CollectTest&, ThisRoom&);
        float doubled;  // alcohol the reward pays
        bool waitsAfter;
    } cases[] = {
        {"nothing", [](CollectTest&, ThisRoom&) {}, 14, false},
        {"the batch is collected once", [](CollectTest&, ThisRoom& r) { TapX1(r); }, 0, false},
        {"collected, and the next batch completes",
         [](CollectTest& t, ThisRoom& r) {
             // X1 takes the batch the video was started for, and PlayOut() lets its animation end
             // before a new batch completes. The late reward must leave that new batch waiting and
             // unpaid.
             TapX1(r);
             t.PlayOut();
             t.Complete(r);
         },
         0, true},
    };
    int x = 3;
    for (const auto& c : cases) {
        ThisRoom& room = CompleteAlcoholRoom(x);
        x += 2;
        TapX2(room);
        ASSERT_FALSE(ads->shown.empty()) << c.what;
        EXPECT_EQ(ads->shown.back(), "DoubleCollectResources");
        EXPECT_TRUE(ProductionOf(room).complete) << c.what << ": nothing before the reward";
        c.meanwhile(*this, room);
        // Read after the step in between, so that alcohol collected by X1 there isn't counted as
        // paid by the reward.
        const float before = income->currentAlcohol();
        ads->Grant("DoubleCollectResources");
        EXPECT_FLOAT_EQ(income->currentAlcohol() - before, c.doubled) << c.what;
        ads->Grant("DoubleCollectResources");  // granted twice
        EXPECT_FLOAT_EQ(income->currentAlcohol() - before, c.doubled) << c.what << ", granted twice";
        EXPECT_EQ(ProductionOf(room).complete, c.waitsAfter) << c.what;
        PlayOut();
    }
}

TEST_F(CollectTest, ARewardForADestroyedRoomPaysNothing) {
    income->currentTokens(0);
    ads->available = true;
    ThisRoom& room = CompleteAlcoholRoom();
    TapX2(room);
    // A room with hobos is not destroyed: they leave first.
    for (const auto& occupant : std::vector(room.people()))
        Whereabouts::Leave(*occupant->GetComponent<ThisHuman>(), true, Static_Managers::ManagerObjectHumans());
    grid().DestroyRoom(room);
    // A frame passes before the reward comes, so the destruction has been carried out by then.
    StepFrame();
    const float alcohol = income->currentAlcohol();
    ads->Grant("DoubleCollectResources");
    StepFrame();
    EXPECT_FLOAT_EQ(income->currentAlcohol(), alcohol);
}

// Up to 10 the count is the amount itself, and a negative amount gives 0. Above that it grows ever
// more slowly: from 10 to 20 it gains 5, and from 100 to 250 only 15.
TEST_F(CollectTest, TheCountdownOfThePanelIsCappedForBigAmounts) {
    const struct {
        int n, count;
    } cases[] = {{-3, 0}, {0, 0}, {9, 9}, {10, 10}, {15, 12}, {20, 15}, {21, 15}, {100, 31}, {250, 46}};
    for (const auto& c : cases) EXPECT_EQ(ThisRoomMaterial::GetCountCollectAnimations(c.n), c.count) << c.n;
}

}  // namespace
