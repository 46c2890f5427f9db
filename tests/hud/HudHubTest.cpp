/*
 * Tests the hub that ties the HUD together: flying icons for collected resources, pulsing
 * counters, the bottom bar's hiding, and the debug view of a hobo's stats. A collected amount goes
 * into the income's stock and out as a bus event at once, while the icon flies separately and only
 * updates what the counter shows. The fixture records those events and counts the icons on the
 * canvas, so a test can check stock, event and icon at different moments of a flight. The waits
 * are chosen around the animations' lengths, so changing a duration can break them.
 */
#include <stdexcept>

#include "framework/events/GameEventBus.h"
#include "framework/events/GameEventCallback.h"
#include "framework/events/ResourceGameEvent.h"
#include "framework/hud/ThisPanelBottomBar.h"
#include "framework/hud/ThisPanelTopMain.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "hobos/DataItem.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisPanelStatsDEBUG.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "tests/hud/HudTestWorld.h"

using hudtest::HudTest;

namespace {
// Records the resource changes the bus carries.
struct ResourceLog : platform::Component {
    // Resource, change and stock after the change, in the order the events came.
    std::vector<std::tuple<std::string, float, float>> seen;
    void OnResource(GameEvent& e) {
        // Casting to a reference throws std::bad_cast if an event of another type arrives, instead
        // of recording nonsense.
        const auto& r = dynamic_cast<const ResourceGameEvent&>(e);
        seen.emplace_back(r.resource, r.change, r.current);
    }
};

class HudHub : public HudTest {
protected:
    // The base fixture is complete before this runs, so events from building the world are not in
    // the log.
    HudHub() {
        log = &headless.Create("Log").AddComponent<ResourceLog>();
        Static_Managers::GameEventBus()->Register(GameEventType::RESOURCE,
                                              GameEventCallback::Bind(log, &ResourceLog::OnResource));
    }
    // The time scale is global. Resetting it here keeps a test that fails while frozen from
    // freezing the tests after it.
    ~HudHub() override { platform::Time::SetTimeScale(1); }
    // Icons already marked for destruction are left out, because they can still hang under the
    // canvas after they have landed. Each match adds 1 to the count.
    int FlyingIcons() const {
        int n = 0;
        for (const platform::Transform* child : ui->canvas->transform().Children())
            n += child->gameObject().name == "FlyingIcon" && !child->gameObject().IsDestroying();
        return n;
    }
    platform::Transform& Counter(const char* name) { return *ui->mainTopPanel->transform().Find(name); }
    ResourceLog* log = nullptr;
};
}  // namespace

// What a flight stands for is credited when it is earned, and the event reports the new stock;
// the icons fly afterwards, each on its own.
TEST_F(HudHub, EachCanFlightCreditsAtOnceAndOnlyItsIconFlies) {
    Cans() = 100;
    resource->CollectCansUIFromCanvas({300, 300, 0}, 30, ManagerUI::COLLECT_MOVE_TIME);
    EXPECT_EQ(Cans(), 130);
    RunFor(0.5);
    resource->CollectCansUIFromCanvas({300, 300, 0}, 5, ManagerUI::COLLECT_MOVE_TIME);
    EXPECT_EQ(Cans(), 135);
    ASSERT_EQ(log->seen.size(), 2u);
    EXPECT_EQ(log->seen[0], std::make_tuple(std::string("can"), 30.0f, 130.0f)) << "the count after the gain";
    EXPECT_EQ(log->seen[1], std::make_tuple(std::string("can"), 5.0f, 135.0f));
    EXPECT_EQ(FlyingIcons(), 2);

    // At 1.1 seconds the first icon has landed, while the second, launched at 0.5, has flown for
    // only 0.6. The next half second brings it to 1.1 and it is gone too.
    RunFor(0.6);
    EXPECT_EQ(FlyingIcons(), 1) << "the first icon arrived";
    RunFor(0.5);
    EXPECT_EQ(FlyingIcons(), 0);
    EXPECT_EQ(Cans(), 135) << "an arrival adds nothing";
}

// A freeze holds the icon, not the stock; the counter shows the new stock when the icon lands.
TEST_F(HudHub, FrozenFlightsHoldOnlyTheirIcons) {
    income->currentPills = 2;
    // The stock was written directly, so the label is set by hand to match. It then shows whether
    // the text changes at the credit or at the landing.
    income->textAmmountPills->SetText("2");
    resource->CollectMaterialFromCanvas(Rooms::Material::pill, 3, {200, 200, 0}, ManagerUI::COLLECT_MOVE_TIME);
    ASSERT_EQ(log->seen.size(), 1u);
    EXPECT_EQ(log->seen[0], std::make_tuple(std::string("pill"), 3.0f, 5.0f));
    EXPECT_EQ(income->currentPills, 5);
    platform::Time::SetTimeScale(0);
    // Three seconds are longer than a whole flight, so an icon still there proves that the flight
    // follows the scaled time.
    RunFor(3);
    EXPECT_EQ(FlyingIcons(), 1);
    EXPECT_EQ(income->textAmmountPills->GetText(), "2") << "the counter waits for its icon";
    platform::Time::SetTimeScale(1);
    RunFor(1.1);
    EXPECT_EQ(FlyingIcons(), 0);
    EXPECT_EQ(income->textAmmountPills->GetText(), "5");
    EXPECT_EQ(income->currentPills, 5);
}

// Quitting while icons fly (the hub and its canvas go first) keeps every amount they stand for.
TEST_F(HudHub, AQuitDuringAFlightKeepsWhatWasEarned) {
    Cans() = 10;
    income->currentWater = 1;
    resource->CollectCansUIFromGlobal({0, 0, 0}, 40, ManagerUI::COLLECT_MOVE_TIME);
    resource->CollectMaterialFromCanvas(Rooms::Material::water, 2, {200, 200, 0}, ManagerUI::COLLECT_MOVE_TIME);
    // Both icons are still in the air when their canvas is destroyed.
    RunFor(0.3);
    world().Destroy(ui->canvas.Get());
    world().Destroy(&ui->gameObject());
    // Runs past the moment the icons would have landed, so a callback left over from a flight
    // would show itself here. The stocks live in the income, which is not destroyed: 10 + 40 cans
    // and 1 + 2 water.
    RunFor(1.5);
    EXPECT_EQ(Cans(), 50);
    EXPECT_EQ(income->currentWater, 3);
}

TEST_F(HudHub, OnlyPillsAndWaterFlyAsMaterials) {
    try {
        resource->CollectMaterialFromCanvas(Rooms::Material::scrap, 3, {}, 1);
        FAIL() << "scrap is no side-panel material";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Collecting material: scrap is not supported.");
    }
    // The refusal has to come before anything is credited or launched, so there is neither an
    // event nor an icon.
    EXPECT_TRUE(log->seen.empty());
    EXPECT_EQ(FlyingIcons(), 0);
}

TEST_F(HudHub, TheHoboCounterPulsesOnceOrUntilStopped) {
    platform::Transform& hobo = Counter("Hobo Panel");
    ui->AnimationShelterIsFullStart(true);
    // Sampled near the top of the beat, where the scale is about 1.25; half a second later the
    // single beat is over and the scale is back at 1.
    RunFor(0.375);
    EXPECT_NEAR(hobo.localScale.x, 1.25f, 0.02f);
    RunFor(0.5);
    EXPECT_FALSE(ui->sequenceHumans.IsActive());
    EXPECT_FLOAT_EQ(hobo.localScale.x, 1);

    ui->AnimationShelterIsFullStart(false);
    // A single beat was over within 0.875 seconds, so a sequence still active after 2 must be
    // repeating.
    RunFor(2.0);
    EXPECT_TRUE(ui->sequenceHumans.IsActive()) << "endless";
    // The stop lets the running beat finish, so the counter ends at its normal scale instead of
    // freezing partway.
    ui->SheletrIsFullAnimationStop();
    RunFor(0.8);
    EXPECT_FALSE(ui->sequenceHumans.IsActive()) << "stopped at the end of its beat";
    EXPECT_FLOAT_EQ(hobo.localScale.x, 1);

    ui->AnimationScrapCapIsFullStart();
    RunFor(0.2);
    EXPECT_GT(Counter("Scrap Panel").localScale.x, 1);
    RunFor(0.6);
    EXPECT_FALSE(ui->sequenceScrap.IsActive());
}

TEST_F(HudHub, TheBottomBarHidesForAPanelAndComesBackWithIt) {
    ThisPanelBottomBar& bar = *Static_Panels::s_panelBottomBar.Get();
    using Source = ThisPanelBottomBar::Source;
    bar.PanelClose(Source::ROOM_PANEL);
    bar.PanelClose(Source::SCHOOL_PANEL);  // ignored while a hide runs
    // The first source keeps the hide it started. Once the hide has finished, the source goes back
    // to UNKNOWN.
    EXPECT_EQ(bar.closeSource, Source::ROOM_PANEL);
    RunFor(1);
    EXPECT_FALSE(bar.gameObject().IsActiveSelf());
    EXPECT_EQ(bar.closeSource, Source::UNKNOWN);
    bar.PanelOpen(Source::ROOM_PANEL);
    EXPECT_TRUE(bar.gameObject().IsActiveSelf());

    RunFor(1);
    // Closed and reopened by the same source one frame later: the hide is dropped at once, and the
    // second that follows shows that nothing left of it hides the bar after all.
    bar.PanelClose(Source::ROOM_PANEL);
    StepFrame();
    bar.PanelOpen(Source::ROOM_PANEL);
    EXPECT_TRUE(bar.gameObject().IsActiveSelf()) << "the same source ends the hide first";
    EXPECT_EQ(bar.closeSource, Source::UNKNOWN);
    RunFor(1);
    EXPECT_TRUE(bar.gameObject().IsActiveSelf());

    bar.PanelClose(Source::ROOM_PANEL);
    StepFrame();
    // Opening for a different source does not cancel the room panel's hide, so the bar is visible
    // now and hidden a second later.
    bar.PanelOpen(Source::SCHOOL_PANEL);
    EXPECT_TRUE(bar.gameObject().IsActiveSelf());
    RunFor(1);
    EXPECT_FALSE(bar.gameObject().IsActiveSelf()) << "another source's hide still ends hidden";
}

TEST_F(HudHub, TheDebugStatsShowBaseItemBonusesAndFinal) {
    ThisHuman& hobo = MakeHobo();
    hobo.stats({{People::Stats::scrap, 4}, {People::Stats::storage, 2}});
    auto item = std::make_shared<DataItem>();
    item->dataInited = true;
    item->slotStats = {{People::Stats::scrap, 3}};
    // Slot 0 stays null and stands for an empty slot, slot 1 holds a real item, and slot 2 a
    // record whose dataInited is not set.
    ThisHuman::ItemsWear wear{};
    wear[1] = item;
    wear[2] = std::make_shared<DataItem>();  // a record that holds no item
    // The 9 would stand out if the view read the bonuses of such a record; its column must show 0.
    wear[2]->slotStats = {{People::Stats::scrap, 9}};
    hobo.itemsWear(wear);
    // Written directly rather than computed: 4 + 3 = 7 for scrap, without the 9.
    hobo.statsFinal = {{People::Stats::scrap, 7}, {People::Stats::storage, 2}};

    platform::GameObject& view = headless.Create("StatsDebug");
    auto& debug = view.AddComponent<ThisPanelStatsDEBUG>();
    // The view writes into texts by index, so each of its five columns needs five entries before
    // SetUpData is called.
    for (auto* texts :
         {&debug.textStats, &debug.textStatsItem0, &debug.textStatsItem1, &debug.textStatsItem2, &debug.textStatsFinal})
        for (int k = 0; k < 5; ++k)
            texts->emplace_back(&headless.Create("Text", &view.transform()).AddComponent<platform::ui::Text>());
    debug.SetUpData(hobo);

    // Row positions in the view's columns, the first and the last of the five.
    const int scrap = 0, storage = 4;
    EXPECT_EQ(debug.textStats[scrap]->GetText(), "4");
    EXPECT_EQ(debug.textStatsItem0[scrap]->GetText(), "0") << "an empty slot";
    EXPECT_EQ(debug.textStatsItem1[scrap]->GetText(), "3");
    EXPECT_EQ(debug.textStatsItem2[scrap]->GetText(), "0") << "a record with no item in it";
    EXPECT_EQ(debug.textStatsFinal[scrap]->GetText(), "7");
    EXPECT_EQ(debug.textStats[storage]->GetText(), "2");
    EXPECT_EQ(debug.textStatsItem1[storage]->GetText(), "0");
}
