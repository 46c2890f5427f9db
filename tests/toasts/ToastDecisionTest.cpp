// When a game event raises, holds back or closes a toast, and what a tap on one does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/content/ContentDataRow.h"
#include "framework/content/ContentLibrary.h"
#include "framework/events/FireGameEvent.h"
#include "framework/events/HoboCountGameEvent.h"
#include "framework/events/PartyGameEvent.h"
#include "framework/events/PlainGameEvents.h"
#include "framework/events/ResourceGameEvent.h"
#include "framework/registries/Static_Managers.h"
#include "framework/settings/SettingsManager.h"
#include "hobos/ManagerFeaturesBlocker.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/MainGameParts.h"
#include "scenes/MainGameRegistries.h"
#include "scenes/MainGameToasts.h"
#include "scenes/UiKit.h"
#include "tests/support/HeadlessWorld.h"
#include "toasts/ManagerNotification.h"
#include "toasts/ThisNotification.h"
#include "toasts/ToastRow.h"

using platform::GameObject;

namespace {

// One row of the toast table in short form. Left out, the cancel parameters are an empty object,
// the toast is not delayed and it obeys the cooldown.
struct Toast {
    const char* id;
    const char* event;
    nlohmann::json params;
    nlohmann::json cancel = nlohmann::json::object();
    int startDelay = 0;
    bool ignoreCd = false;
};

// Writes the short form into the columns a real row has, so the tests go through the same reading
// of rows as the game. Picture and text matter little here; the text is built from the id and so
// is never empty.
ContentRow RowOf(const Toast& t) {
    ContentRow row;
    row.Set("id", ContentValue::FromText(t.id));
    row.Set("event", ContentValue::FromText(t.event));
    row.Set("params", ContentValue::FromJson(t.params));
    row.Set("cancel_params", ContentValue::FromJson(t.cancel));
    row.Set("start_delay", ContentValue::FromNumber(t.startDelay));
    row.Set("ignore_cd", ContentValue::FromBool(t.ignoreCd));
    row.Set("img", ContentValue::FromText("Toasts/fire"));
    row.Set("text", ContentValue::FromText(std::string("about ") + t.id));
    return row;
}

const nlohmann::json kStart = {{"stage", "start"}};
const nlohmann::json kFinish = {{"stage", "finish"}};
// In seconds; the constructor puts it into the settings table under "notificationCD".
constexpr int kCooldown = 30;

// The game's toast panel and template on a canvas, with the bus, the feature gate and the
// settings; each test gives its own rows and starts the toasts.
class ToastDecisionTest : public testsupport::WorldTest {
protected:
    // Builds the scene parts around tables the fixture owns. The manager gets the address of a
    // toast table that is still empty, so a test has to call Start before it fires events.
    ToastDecisionTest() {
        // A requirement of zero leaves every feature unlocked; tests lock toasts by raising the
        // blocker's count afterwards.
        features.data.Set("notificationsRequired", ContentValue::FromNumber(0));
        for (const char* column : {"partyRequired", "fireInBuildingsRequired", "hoboQuitRequired", "ratAttackRequired",
                                   "policeAttackRequired", "crocodileAttackRequired", "deletingFromQueueRequired"})
            features.data.Set(column, ContentValue::FromNumber(0));
        ContentRow cd;
        cd.Set("id", ContentValue::FromText("notificationCD"));
        cd.Set("value", ContentValue::FromNumber(kCooldown));
        settingsTable.data.push_back(cd);
        {
            // The batch covers both the creation of the components and the handing over of their
            // tables, so keep the assignments inside this block.
            platform::World::CreationBatch batch(world());
            GameScenes::MainGameParts parts;
            MainGameRegistries::Build(parts);
            blocker = &parts.managers->gameObject().AddComponent<ManagerFeaturesBlocker>();
            blocker->m_settings = &features;
            preferences = &headless.Create("SettingsManager").AddComponent<SettingsManager>();
            auto& hud = UiKit::Canvas("Canvas_HUD");
            MainGameToasts::Build(content, hud.transform());
            manager = world().Find("ManagerNotification")->GetComponent<ManagerNotification>();
            manager->settings = &settingsTable;
            manager->notificationsData = &toastTable;
        }
        a = &headless.Create("A");
        b = &headless.Create("B");
    }

    // Fills the table before the first frame runs. Call it once, at the top of a test.
    void Start(const std::vector<Toast>& toasts) {
        for (const Toast& t : toasts) toastTable.data.push_back(RowOf(t));
        headless.Step();
    }
    // The ids on show in the manager's own order, newest first, which is why CloseNewest takes the
    // front.
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (ThisNotification* toast : manager->Shown()) ids.push_back(toast->id());
        return ids;
    }
    // The three helpers send an event at once, without a frame in between; a null target makes an
    // event about nothing.
    void Fire(const char* stage, GameObject* about) { FireGameEvent(stage).SetFocusTarget(about).Dispatch(); }
    void Party(const char* stage, GameObject* about) { PartyGameEvent(stage).SetFocusTarget(about).Dispatch(); }
    void Select(GameObject* about) { SelectGameEvent().SetFocusTarget(about).Dispatch(); }
    // Closes the newest toast and lets its closing effect end.
    void CloseNewest() {
        // Guards the front() below. A failed ASSERT leaves only this helper, not the test that
        // called it.
        ASSERT_FALSE(manager->Shown().empty());
        manager->Shown().front()->Close();
        // Closing takes more than 0.5 and less than 1.1 seconds, as
        // AToastOpensToItsTextAndClosesAway checks, so 1.2 is enough.
        headless.RunFor(1.2);
    }

    ContentLibrary content{SHELTER_CONTENT_DIR "/tables"};
    ContentDataRow features;
    ContentDataTable settingsTable, toastTable;
    ManagerFeaturesBlocker* blocker = nullptr;
    SettingsManager* preferences = nullptr;
    ManagerNotification* manager = nullptr;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
};

// Two rules are kept apart here. While a toast is on show no second one of its id appears, even if
// it ignores the cooldown; once it is closed, only the cooldown still holds it back.
TEST_F(ToastDecisionTest, TheCooldownHoldsAToastOfTheSameIdUnlessItIsIgnored) {
    Start({{"held", "fire", kStart, kFinish, 0, false}, {"free", "party", kStart, kFinish, 0, true}});
    Fire("start", a);
    Fire("start", b);
    Party("start", a);
    Party("start", b);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"free", "held"})) << "one toast of an id at a time, newest first";
    CloseNewest();
    CloseNewest();
    EXPECT_TRUE(Ids().empty());

    // The two closings took 2.4 seconds, so the next events come about 7.4 seconds after the first
    // ones, well within the 30.
    headless.RunFor(5);
    Fire("start", a);
    Party("start", a);
    EXPECT_EQ(Ids(), std::vector<std::string>{"free"}) << "within the cooldown only the one that ignores it";
    // "held" first rose about 37.4 seconds ago by now. "free" is still on show after these 30
    // seconds, so it is listed behind the new toast.
    headless.RunFor(kCooldown);
    Fire("start", a);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"held", "free"})) << "past the cooldown";
}

TEST_F(ToastDecisionTest, AToastHeldBackByItsStartDelayShowsLaterAboutItsTarget) {
    Start({{"fire", "fire", kStart, kFinish, 10}, {"party", "party", kStart, kFinish, 10}});
    // The delay does not count from the event. The event comes at 3 seconds, the toast is still
    // missing at 8.5 and is there at 11, only 8 seconds after the event although the delay is 10.
    headless.RunFor(3);
    Fire("start", a);
    Party("start", b);
    EXPECT_TRUE(Ids().empty());
    EXPECT_EQ(manager->Pending().size(), 2u);
    // A later event about the same target settles the held-back toast anew: this one does not match.
    Party("finish", b);
    EXPECT_FALSE(manager->Pending().contains("party"));

    headless.RunFor(5.5);
    EXPECT_TRUE(Ids().empty()) << "still held back";
    headless.RunFor(2.5);
    ASSERT_EQ(Ids(), std::vector<std::string>{"fire"});
    // The target comes from the event that was held back, so it has to be kept along with the
    // pending toast.
    EXPECT_EQ(manager->Shown().front()->target.Get(), a);
    EXPECT_TRUE(manager->Pending().empty());
}

// What held when the toast was held back is asked again when it comes due.
enum class Meanwhile { Nothing, SettingOff, FeatureLocked, TargetGone };

// Gives each case a readable test name. The array is indexed by the enum's value, so it must keep
// the order of Meanwhile, and a new enumerator needs a name here or the index runs past the end.
std::string CaseName(const testing::TestParamInfo<std::pair<Meanwhile, bool>>& info) {
    constexpr const char* names[] = {"Nothing", "SettingOff", "FeatureLocked", "TargetGone"};
    return names[static_cast<int>(info.param.first)];
}

// The fixture already is a GoogleTest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second testing::Test base.
class HeldBackToastTest : public ToastDecisionTest, public testing::WithParamInterface<std::pair<Meanwhile, bool>> {};

// The toast is held back at 3 seconds, one condition changes, and 9 more seconds carry it past its
// delay of 10. In every case it must leave the pending list, whether it is shown or dropped.
TEST_P(HeldBackToastTest, LooksAgainWhenItComesDue) {
    const auto [meanwhile, shown] = GetParam();
    Start({{"fire", "fire", kStart, kFinish, 10}});
    headless.RunFor(3);
    Fire("start", a);
    ASSERT_TRUE(manager->Pending().contains("fire"));
    switch (meanwhile) {
        case Meanwhile::Nothing: break;
        case Meanwhile::SettingOff: preferences->SetSettings(true, 0.5f, true, 0.5f, false); break;
        // The fixture creates no hobos, so a requirement of 5 is not met.
        case Meanwhile::FeatureLocked: blocker->m_notificationsRequiredHoboCount = 5; break;
        case Meanwhile::TargetGone: world().Destroy(a); break;
    }
    headless.RunFor(9);
    EXPECT_EQ(Ids().size(), shown ? 1u : 0u);
    EXPECT_TRUE(manager->Pending().empty()) << "it is not held for ever";
}

// The bool says whether the toast is expected in the end; only the case in which nothing changes
// shows it.
INSTANTIATE_TEST_SUITE_P(Toasts, HeldBackToastTest,
                         testing::Values(std::pair{Meanwhile::Nothing, true}, std::pair{Meanwhile::SettingOff, false},
                                         std::pair{Meanwhile::FeatureLocked, false},
                                         std::pair{Meanwhile::TargetGone, false}),
                         CaseName);

TEST_F(ToastDecisionTest, EmptyParametersMatchEveryEventAndEmptyCancelParametersCloseOnEveryOther) {
    // Neither row gives cancel parameters, so both have the empty object. One event raises both
    // toasts in table order, which makes "start" the newer one.
    Start({{"any", "party", nlohmann::json::object()}, {"start", "party", kStart}});
    Party("start", a);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"start", "any"}));
    // For "any" this event matches the parameters again, and that match wins over its empty cancel
    // parameters. For "start" it does not match, so the empty cancel parameters close it.
    Party("finish", a);
    headless.RunFor(1.2);
    EXPECT_EQ(Ids(), std::vector<std::string>{"any"}) << "the one that matches every party stays";
}

TEST_F(ToastDecisionTest, ASelectionClosesTheNewestToastAboutItsTarget) {
    // One party event raises both "party" and "later", so two toasts are about B and the selection
    // has to choose between them.
    Start({{"fire", "fire", kStart}, {"party", "party", kStart}, {"later", "party", kStart}});
    Fire("start", a);
    Party("start", b);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"later", "party", "fire"}));
    Select(b);
    headless.RunFor(1.2);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"party", "fire"})) << "the newest about B only";
    Select(nullptr);
    headless.RunFor(1.2);
    EXPECT_EQ(Ids().size(), 2u) << "no toast is about nothing";
}

// The gates freeze the toasts in both directions: a finish event that would close "fire" and a
// start event that would hold back "late" are both ignored.
TEST_F(ToastDecisionTest, WithTheFeatureLockedOrTheSettingOffNothingIsShownHeldOrClosed) {
    Start({{"fire", "fire", kStart, kFinish}, {"late", "party", kStart, kFinish, 10}});
    Fire("start", a);
    ASSERT_EQ(Ids(), std::vector<std::string>{"fire"});
    for (int turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn == 0 ? "feature locked" : "setting off");
        if (turn == 0) blocker->m_notificationsRequiredHoboCount = 5;
        else {
            // Unlocks the feature again, so in the second turn the setting alone does the
            // blocking.
            blocker->m_notificationsRequiredHoboCount = 0;
            preferences->SetSettings(true, 0.5f, true, 0.5f, false);
        }
        Fire("finish", a);
        Party("start", b);
        // Long enough for a closing toast to vanish, yet both turns together stay far below the 10
        // seconds of "late", so an empty pending list means it was never held.
        headless.RunFor(1.2);
        EXPECT_EQ(Ids(), std::vector<std::string>{"fire"}) << "not closed by its cancel parameters";
        EXPECT_TRUE(manager->Pending().empty());
    }
}

TEST_F(ToastDecisionTest, AToastOutlivesWhatItWasAboutWithoutLeadingAnywhere) {
    Start({{"fire", "fire", kStart}});
    Fire("start", a);
    ThisNotification* toast = manager->Shown().front();
    world().Destroy(a);
    // Lets a frame pass after the destruction before the toast's target is asked about.
    headless.Step();
    // Get() gives null for a destroyed target just as for no target at all; Gone() tells the two
    // apart. Comparing pointers alone would let the selection of nothing below close this toast.
    EXPECT_EQ(toast->target.Get(), nullptr);
    EXPECT_TRUE(toast->target.Gone());
    Select(nullptr);
    EXPECT_FALSE(toast->Closing()) << "a toast about something gone is not a toast about nothing";
    // With no target left to lead to, a tap still has to close the toast.
    toast->OnClick();
    EXPECT_TRUE(toast->Closing());
    headless.RunFor(1.2);
    EXPECT_TRUE(Ids().empty());
}

TEST_F(ToastDecisionTest, AToastOpensToItsTextAndClosesAway) {
    Start({{"fire", "fire", kStart}});
    Fire("start", a);
    ThisNotification& toast = *manager->Shown().front();
    // No frame has run since the event, so the toast still has its starting size.
    EXPECT_EQ(toast.rect->GetSizeDelta(), ThisNotification::closedSize);
    headless.RunFor(1.5);
    const float text = toast.textField->GetRenderedSize().x;
    EXPECT_GT(text, 0);
    // The width follows the rendered text, so it is computed from the text field rather than
    // written as a number.
    EXPECT_FLOAT_EQ(toast.rect->GetSizeDelta().x, text + ThisNotification::textMargin);
    EXPECT_FLOAT_EQ(toast.rect->GetAnchoredPosition().x, 0) << "its shakes end where it began";
    EXPECT_FLOAT_EQ(toast.textField->color.a, 1);
    toast.Close();
    // A second call while the toast is closing must do no harm.
    toast.Close();
    headless.RunFor(0.5);
    // A closing toast stays in the shown list until its effect ends, somewhere between 0.5 and 1.1
    // seconds after Close.
    EXPECT_EQ(Ids().size(), 1u) << "closing takes its time";
    headless.RunFor(0.6);
    EXPECT_TRUE(Ids().empty());
}

TEST(ToastRows, PropertiesAreComparedAsTheTableWritesThem) {
    // Whole floats lose their decimals (3.0 gives "3") and an event property without a value gives
    // an empty text.
    struct Case {
        GameEventValue value;
        const char* text;
    } cases[] = {{std::string("start"), "start"}, {0.5f, "0.5"}, {3.0f, "3"}, {7, "7"}, {true, "true"},
                 {false, "false"},               {std::monostate{}, ""}};
    for (const Case& c : cases) EXPECT_EQ(ToastRow::ValueText(c.value), c.text);

    const ResourceGameEvent empty("alcohol", -2, 0, true);
    const HoboCountGameEvent count(3);
    // Numbers match by value however the table writes them: -2.0 fits a change of -2, and the text
    // "3" fits a count of 3.
    struct Match {
        nlohmann::json params;
        const GameEvent* event;
        bool matches;
    } matches[] = {
        {{{"resource", "alcohol"}, {"current", 0}}, &empty, true},
        {{{"resource", "alcohol"}, {"change", -2.0}}, &empty, true},
        {{{"resource", "Alcohol"}}, &empty, false},  // letter case counts
        {{{"count", 3}}, &count, true},
        {{{"count", "3"}}, &count, true},
        {{{"count", 4}}, &count, false},
    };
    for (const Match& m : matches) {
        // The row names "resource" even for the hobo count event. Matches gets only the
        // parameters, so the row's event type has no say here.
        ContentRow row = RowOf({"r", "resource", m.params});
        EXPECT_EQ(ToastRow::Matches(ToastRow::Read(row).params, *m.event), m.matches) << m.params.dump();
    }
}

TEST(ToastRows, TheGamesTableIsSoundAndBrokenRowsAreNamed) {
    const ContentLibrary content(SHELTER_CONTENT_DIR "/tables");
    // Holds the game's own table to the same checks, so a bad row added there fails this test.
    EXPECT_EQ(MainGameToasts::ContentProblems(content), std::vector<std::string>{});

    ContentDataTable table;
    table.name = "toasts";
    // The first row is sound and the other four give one message each, in table order. An unknown
    // event name gets no message of its own: "fier" is read as LOAD_DONE, and the row is reported
    // because such events have no "stage". The null parameters of "quit" are accepted.
    for (const Toast& t : std::vector<Toast>{{"fire", "fire", kStart},
                                             {"fire", "party", kStart},
                                             {"smoke", "fire", {{"room", "x"}}},
                                             {"typo", "fier", kStart},
                                             {"quit", "hobo_wanna_quit", {}, {{"stage", "x"}}}})
        table.data.push_back(RowOf(t));
    EXPECT_EQ(ToastRow::TableProblems(table),
              (std::vector<std::string>{
                  "content file \"toasts.json\", row \"fire\": the id is used by an earlier row",
                  "content file \"toasts.json\", row \"smoke\": \"room\" in \"params\" is no property of FIRE events",
                  "content file \"toasts.json\", row \"typo\": \"stage\" in \"params\" is no property of LOAD_DONE events",
                  "content file \"toasts.json\", row \"quit\": \"stage\" in \"cancel_params\" is no property of HOBO_WANNA_QUIT events",
              }));
    // Row 3 is "typo".
    EXPECT_EQ(ToastRow::Read(table.data[3]).event, GameEventType::LOAD_DONE) << "an unknown event listens to loads";
}

}  // namespace
