#include <climits>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/camera/ManagerCamera.h"
#include "framework/camera/TouchReceiver.h"
#include "framework/registries/Static_Managers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "progression/ManagerTutorial.h"
#include "progression/tutorial/ThisPanelTutorial_Mask.h"
#include "progression/tutorial/TutorialActionBuild.h"
#include "progression/tutorial/TutorialActionSelectBuildPanel.h"
#include "progression/tutorial/TutorialArrow.h"
#include "scenes/MainGameParts.h"
#include "scenes/MainGameRegistries.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ThisRoomProduction.h"
#include "tests/progression/TutorialFixture.h"
#include "tests/ui/UiFixture.h"

namespace {

using platform::Vector2;
using tutorialtest::FakePopup;

// A world object that counts the taps it is handed; a tap may also build.
class TutorialTapTarget : public platform::Component, public TouchReceiver {
public:
    int downs = 0;
    int ups = 0;
    std::function<void()> onUp;
    void OnMouseDownManual() override { ++downs; }
    void OnMouseDragManual() override {}
    void OnMouseUpManual() override {
        ++ups;
        if (onUp) onUp();
    }
};

// The driver on a 1080 x 1920 screen with its mask, arrow and popups, a camera 96 pixels per world
// unit looking at the origin, and a room, a hobo, a button and two build places to point at. Each
// test runs one step with the action under test, then a tip step that shows whether the first
// completed (the tip opens) or ended the tutorial (nothing is left on the screen).
class TutorialActionsTest : public UiTest {
protected:
    static constexpr Vector2 kButtonAt{540, 1460};  // the UI button's centre on the screen
    static constexpr Vector2 kRoomAt{540, 960};     // the room's, world (0, 0)
    static constexpr Vector2 kHoboAt{732, 960};     // the hobo's, world (2, 0)
    static constexpr Vector2 kOutside{100, 100};

    ContentDataTable tutorials = tutorialtest::Table(
        "tutorials", {{"required_hobos", "Number"}, {"lock_usage", "Boolean"}},
        nlohmann::json::array({{{"id", "t"}, {"required_hobos", 0}, {"lock_usage", false}}}));
    ContentDataTable steps;

    platform::ui::Canvas& canvas = MakeCanvas("Canvas_HUD");
    ManagerTutorial* tutorial = nullptr;
    ManagerCamera* camera = nullptr;
    ThisPanelTutorial_Mask* mask = nullptr;
    TutorialArrow* arrow = nullptr;
    FakePopup* dialog = nullptr;
    FakePopup* tip = nullptr;
    ManagerBuilding* building = nullptr;
    platform::GameObject* rooms = nullptr;
    platform::GameObject* hobos = nullptr;
    TutorialTapTarget* room = nullptr;
    TutorialTapTarget* hobo = nullptr;
    int buttonClicks = 0;
    std::vector<platform::Subscription> held;

    TutorialActionsTest() {
        auto& eye = headless.Create("Main Camera");
        eye.tag = "MainCamera";
        eye.transform().localPosition = {0, 0, -10};
        eye.AddComponent<platform::Camera>().orthographicSize = 10;
        GameScenes::MainGameParts parts;
        MainGameRegistries::Build(parts);
        Static_Managers& managers = *parts.managers;
        camera = &headless.Create("ManagerCamera").AddComponent<ManagerCamera>();
        camera->SetEnabled(false);  // only its locks and views matter here
        managers.managerCamera = camera;
        building = &headless.Create("ManagerBuilding").AddComponent<ManagerBuilding>();
        building->SetEnabled(false);
        managers.managerBuilding = building;

        auto& button = MakeImage("Target", canvas, {0, -500}, {200, 100}).gameObject().AddComponent<platform::ui::Button>();
        held.push_back(button.onClick.Subscribe([this] { ++buttonClicks; }));
        rooms = &headless.Create("AllRooms");
        hobos = &headless.Create("AllHumans");
        room = &WorldObject("Workshop", *rooms, {0, 0});
        hobo = &WorldObject("Bert", *hobos, {2, 0});
        BuildMask();
        arrow = &MakeRect("Arrow", canvas, {}, {90, 120}).gameObject().AddComponent<TutorialArrow>();
        arrow->gameObject().SetActive(false);
        Step();
    }

    TutorialTapTarget& WorldObject(const std::string& name, platform::GameObject& parent, Vector2 at) {
        auto& o = headless.Create(name, &parent.transform());
        o.transform().localPosition = {at.x, at.y, 0};
        o.AddComponent<platform::BoxCollider>().size = {2, 2, 1};
        return o.AddComponent<TutorialTapTarget>();
    }

    void BuildMask() {
        auto& view = MakeRect("Mask", canvas, {}, {1080, 1920});
        mask = &view.gameObject().AddComponent<ThisPanelTutorial_Mask>();
        mask->unMask = &MakeRect("UnMask", view, {}, {0, 0});
        for (std::size_t i = 0; i < mask->blend.size(); ++i) {
            auto& piece = MakeImage("Blend" + std::to_string(i), view, {}, {0, 0});
            auto& tap = piece.gameObject().AddComponent<platform::ui::Button>();
            held.push_back(tap.onClick.Subscribe([this] { mask->OnClick(); }));
            mask->blend[i] = &piece;
        }
        auto& catcher = MakeImage("TapCatcher", *mask->unMask);
        catcher.rectTransform().Stretch();
        held.push_back(catcher.gameObject().AddComponent<platform::ui::Button>().onClick.Subscribe([this] {
            mask->OnUnMaskClick();
        }));
        mask->targetButton = &catcher.gameObject();
        view.gameObject().SetActive(false);
    }

    // The step under test, then the tip that follows it.
    void Run(const std::string& action, const std::string& target) {
        nlohmann::json step = tutorialtest::Step("under_test", "t", "dialog", "d", action, true);
        step["target"] = target;
        steps = tutorialtest::Table("tutorialSteps", {{"config", "JSON"}, {"save", "Boolean"}},
                                    nlohmann::json::array({step, tutorialtest::Step("after", "t", "tip", "next", "any_click", true)}));
        tutorial = &headless.Create("ManagerTutorial").AddComponent<ManagerTutorial>();
        tutorial->tutorialsData = &tutorials;
        tutorial->tutorialStepsData = &steps;
        dialog = &headless.Create("Dialog").AddComponent<FakePopup>();
        dialog->rows = {"d"};
        tip = &headless.Create("Tip").AddComponent<FakePopup>();
        tip->locksCamera = false;
        tip->rows = {"next"};
        tutorial->dialogPanel = dialog;
        tutorial->tipPanel = tip;
        mask->Follow(*tutorial);
        tutorial->arrow = arrow;
        tutorial->UICanvas = &canvas.gameObject();
        tutorial->roomParent = rooms;
        tutorial->humanParent = hobos;
        tutorial->InitTutorial(std::nullopt, 0);
        Step();
    }

    // Two free places, the second deeper; a tap on a place builds on it.
    void Places() {
        for (float y : {-1.f, -4.f}) {
            TutorialTapTarget& place = WorldObject("Place", *rooms, {-3, y});
            place.onUp = [this] { building->NewBuildingCreated.Invoke(); };
            building->allRoomsFreeSpace.emplace_back(&place.gameObject());
        }
    }

    // A room with a finished batch: its panel's single collect button on a canvas of its own, under the HUD.
    platform::ui::Button& CollectPanel() {
        auto& holder = headless.Create("Material", &room->transform());
        auto& own = holder.AddComponent<platform::ui::Canvas>();
        own.sortingOrder = -1;
        holder.AddComponent<platform::ui::GraphicRaycaster>();
        auto& panel = MakeRect("Panel", own, {}, {400, 200});
        auto& button = MakeImage("Button1", panel, {0, 0}, {200, 100}).gameObject().AddComponent<platform::ui::Button>();
        held.push_back(button.onClick.Subscribe([this] { ++buttonClicks; }));
        return button;
    }

    // A build panel that takes every card asked of it; arrive() is the list reaching the card.
    void StandInBuildPanel() {
        panelStandIn = TutorialActionSelectBuildPanel::CardAsked.Subscribe([this](BuildCardRequest& request) {
            request.taken = true;
            arrive = request.onArrived;
        });
    }
    platform::Subscription panelStandIn;
    std::function<void()> arrive;

    bool Locked() const { return camera->locker.Holds(CameraLocker::LockType::TUTORIAL); }
    bool MaskShown() const { return mask->gameObject().IsActiveSelf(); }
    bool ArrowShown() const { return arrow->gameObject().IsActiveSelf(); }
    bool Completed() const { return tutorial->CurrentStep() == 1 && tip->shown == "next"; }
    bool EndedCleanly() const { return tutorial->TutorialFinished() && tip->shown.empty() && !dialog->IsOpen(); }
    bool ScreenClear() const { return !Locked() && !MaskShown() && !ArrowShown() && dialog->blendShown; }
};

struct ActionCase {
    const char* name;
    const char* action;
    const char* target;
    bool arrow;  // shown while the step waits
    bool lock;   // the tutorial's camera lock held meanwhile
    std::function<void()> prepare;
    std::function<void()> complete;
};

// Each action holds what it set up until the player does what it asks, then leaves the screen as it
// found it; touches outside the hole do nothing meanwhile.
TEST_F(TutorialActionsTest, EachActionCompletesAndGivesBackTheMaskArrowAndLock) {
    const auto tap = [this](Vector2 at) { return [this, at] { Tap(at); }; };
    const auto nothing = [] {};
    const ActionCase cases[] = {
        {"ui button: a click on it", "ui_button", "Target", true, true, nothing,
         [this] {
             EXPECT_FALSE(dialog->blendShown) << "the dimmers give way to the button";
             Tap(kButtonAt);
         }},
        {"room select: a tap on the room", "room_select", "Workshop", true, true, nothing, tap(kRoomAt)},
        {"hobo select: a tap on the hobo", "hobo_select", "Bert", true, true, nothing, tap(kHoboAt)},
        {"camera: once it has settled", "camera", "null", false, true, nothing, [this] { headless.RunFor(0.3); }},
        {"build: a tap on the deepest place", "build", "room", true, true, [this] { Places(); },
         tap({252, 1344})},
        {"build card: once the list is there", "select_build_panel", "Castle", false, false,
         [this] { StandInBuildPanel(); }, [this] { arrive(); }},
        {"room collect: once there, the collect button", "room_collect", "Workshop", false, true,
         [this] { CollectPanel(); },
         [this] {
             headless.RunFor(0.3);
             EXPECT_TRUE(MaskShown() && ArrowShown() && Locked()) << "the button is pointed at";
             Tap(kRoomAt);
         }},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        Run(c.action, c.target);
        ASSERT_NE(tutorial->CurrentAction(), nullptr);
        EXPECT_TRUE(MaskShown());
        EXPECT_EQ(ArrowShown(), c.arrow);
        EXPECT_EQ(Locked(), c.lock);
        Tap(kOutside);
        EXPECT_EQ(tutorial->CurrentStep(), 0) << "a tap outside the hole does nothing";
        c.complete();
        EXPECT_TRUE(Completed());
        EXPECT_TRUE(ScreenClear());
        world().Destroy(&tutorial->gameObject());
        Step();
    }
    EXPECT_EQ(room->ups, 1) << "the room took the tap it was handed";
    EXPECT_EQ(hobo->ups, 1);
    EXPECT_EQ(buttonClicks, 2) << "the buttons under the hole still work";
}

// A target that is not there, or cannot be acted on, ends the tutorial with nothing left to block
// the player.
TEST_F(TutorialActionsTest, BadTargetsEndTheTutorialCleanly) {
    const ActionCase cases[] = {
        {"ui button that is not there", "ui_button", "Nope/Button", false, false, [] {}, {}},
        {"room that is not there", "room_select", "Castle", false, false, [] {}, {}},
        {"hobo that is not there", "hobo_select", "Nobody", false, false, [] {}, {}},
        {"camera target that is not there", "camera", "Nope", false, false, [] {}, {}},
        {"no free place", "build", "room", false, false, [] {}, {}},
        {"no build panel for the card", "select_build_panel", "Castle", false, false, [] {}, {}},
        {"room without a collect panel", "room_collect", "Workshop", false, false, [] {}, {}},
        {"room without production", "room_speedup", "Workshop", false, false, [] {}, {}},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Run(c.action, c.target);
        EXPECT_TRUE(EndedCleanly());
        EXPECT_TRUE(ScreenClear());
        world().Destroy(&tutorial->gameObject());
        Step();
    }
}

// A place that takes the tap without building (the cans ran out) ends the tutorial instead of
// leaving the mask waiting for a build that cannot come.
TEST_F(TutorialActionsTest, ABuildThatFailsEndsTheTutorial) {
    TutorialTapTarget& place = WorldObject("Place", *rooms, {-3, -1});
    building->allRoomsFreeSpace.emplace_back(&place.gameObject());
    Run("build", "room");
    ASSERT_TRUE(MaskShown());
    Tap({252, 1056});
    EXPECT_EQ(place.ups, 1);
    EXPECT_TRUE(EndedCleanly());
    EXPECT_TRUE(ScreenClear());
}

TEST_F(TutorialActionsTest, TheBuildPlaceIsTheDeepestFirstOfEqualOnes) {
    std::vector<platform::GameObject*> made;
    for (float y : {-2.f, -5.f, -5.f, -1.f}) {
        made.push_back(&WorldObject("Place", *rooms, {0, y}).gameObject());
        building->allRoomsFreeSpace.emplace_back(made.back());
    }
    building->allLiftsFreeSpace.emplace_back(made[0]);
    EXPECT_EQ(TutorialActionBuild::SelectPlace("room"), made[1]);
    EXPECT_EQ(TutorialActionBuild::SelectPlace("staircase"), made[0]);
    EXPECT_EQ(TutorialActionBuild::SelectPlace("attic"), made[0]) << "any other target takes a lift place";
}

// A batch finished already needs no press.
TEST_F(TutorialActionsTest, ASpeedUpOfAFinishedBatchCompletesAtOnce) {
    room->gameObject().AddComponent<ThisRoomProduction>().complete = true;
    Run("room_speedup", "Workshop");
    Step();
    Step();
    EXPECT_TRUE(Completed());
    EXPECT_TRUE(ScreenClear());
}

struct MaskCase {
    const char* name;
    int clicks;
    int taps;
    bool dark;
};

// Taps outside the hole count down; the one that reaches zero darkens the screen.
TEST_F(TutorialActionsTest, TheMaskDarkensAfterItsTapsOutside) {
    const MaskCase cases[] = {
        {"two of three taps", 3, 2, false},
        {"the third of three", 3, 3, true},
        {"a fourth after the third", 3, 4, true},
        {"a mask that never darkens", INT_MAX, 6, false},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.name);
        mask->gameObject().SetActive(true);
        mask->Setup({440, 1410, 200, 100}, c.clicks);
        for (int i = 0; i < c.taps; ++i) Tap(kOutside);
        headless.RunFor(ThisPanelTutorial_Mask::DARK_SECONDS + 0.1);
        EXPECT_NEAR(mask->Darkness(), c.dark ? ThisPanelTutorial_Mask::DARK_ALPHA : 0, 0.01f);
    }
    // A new set-up lightens the screen again.
    mask->Setup({440, 1410, 200, 100}, 3);
    EXPECT_EQ(mask->Darkness(), 0);
}

// Without a callback the hole lets a touch through to what lies under it; with one, the catcher
// takes it and runs the callback once.
TEST_F(TutorialActionsTest, TheHolePassesTouchesOrCatchesThemOnce) {
    mask->gameObject().SetActive(true);
    mask->Setup({440, 1410, 200, 100}, 3);
    const platform::Rect hole = mask->HoleOnScreen();
    EXPECT_NEAR(hole.x, 440, 0.5f);
    EXPECT_NEAR(hole.y, 1410, 0.5f);
    EXPECT_NEAR(hole.width, 200, 0.5f);
    Tap(kButtonAt);
    EXPECT_EQ(buttonClicks, 1);
    int caught = 0;
    mask->Setup({440, 1410, 200, 100}, [&caught] { ++caught; });
    Tap(kButtonAt);
    Tap(kButtonAt);
    EXPECT_EQ(caught, 1);
    EXPECT_EQ(buttonClicks, 1) << "the catcher keeps the touch from the button";
    mask->UpdatePosition({540, 300});
    EXPECT_NEAR(mask->HoleOnScreen().Center().y, 300, 0.5f);
    EXPECT_NEAR(mask->HoleOnScreen().width, 200, 0.5f) << "it moves, it does not grow";
}

TEST_F(TutorialActionsTest, RectanglesGrowByATenthOnEverySide) {
    const platform::Rect ui = TutorialAction::GetUIRect(platform::ui::RectTransform::Of(canvas.transform().Find("Target")->gameObject()));
    EXPECT_NEAR(ui.x, 420, 0.5f);
    EXPECT_NEAR(ui.y, 1400, 0.5f);
    EXPECT_NEAR(ui.width, 240, 0.5f);
    EXPECT_NEAR(ui.height, 120, 0.5f);
    // The room spans world -1..1: screen 444..636 both ways.
    const platform::Rect box = TutorialAction::GetObjectRect(*room->gameObject().GetComponent<platform::BoxCollider>());
    EXPECT_NEAR(box.x, 444 - 19.2f, 0.5f);
    EXPECT_NEAR(box.y, 864 - 19.2f, 0.5f);
    EXPECT_NEAR(box.width, 192 * 1.2f, 0.5f);
}

}  // namespace
