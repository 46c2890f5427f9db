#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "framework/hud/ThisPanelTopMain.h"
#include "framework/registries/Static_Panels.h"
#include "framework/settings/SettingsView.h"
#include "framework/widgets/ThisButtonAdd.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisPanelAllHobos.h"
#include "hobos/ThisPanelHoboStats.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/UiKit.h"
#include "shelter/ThisCardBuild.h"
#include "shelter/ThisPanelBuilding.h"
#include "shelter/ThisPanelRoom.h"
#include "shelter/ThisPanelRoomUpgrade.h"
#include "shelter/ThisPanelRoomUpgradeButton.h"
#include "shelter/ThisRoomMaterial.h"
#include "shelter/ThisRoomProduction.h"
#include "tests/support/ColorMatch.h"
#include "tests/window/MainSceneWindowTest.h"

using namespace platform;
using Room = Rooms::Room;

namespace {

constexpr float screenWidth = 540, screenHeight = 960;
// The top bar and the bottom bar cover these many pixels of the window.
constexpr float topBar = 115, bottomBar = 100;

// A newcomer's first minutes in one run of the game, in a real window, with taps only: from the menu's
// new game to a shelter with three rooms, a hobo at work and one at home, an upgrade, every panel opened
// and closed again.
class NewcomerWindowTest : public testsupport::MainSceneWindowTest {
protected:
    // The menu comes first: the scenes are entered by their own buttons.
    void SetUp() override {
        WindowWorldTest::SetUp();
        if (IsSkipped()) return;
        tapSettle = 0.7;
    }

    // The middle of an interface element on the screen.
    static Vector2 OnScreen(GameObject& element) {
        const Rect r = ui::RectTransform::Of(element).GetScreenRect();
        return r.Center();
    }
    static bool Inside(Vector2 p, float margin = 0) {
        return p.x >= margin && p.x <= screenWidth - margin && p.y >= topBar + margin &&
               p.y <= screenHeight - bottomBar - margin;
    }
    GameObject& Named(const std::string& name) {
        GameObject* o = world().Find(name);
        if (!o) throw std::runtime_error("no object named " + name);
        return *o;
    }
    void Shot(const std::string& name) {
        char number[16];
        std::snprintf(number, sizeof number, "%02d", ++shots);
        Save(std::string("newcomer-") + number + "-" + name + ".png");
    }
    void Escape() {
        world().input.KeyDown(Key::Escape);
        Play(0.7);
    }
    bool SettingsShown() const { return Static_Panels::s_settingsView.Get() && Static_Panels::s_settingsView.Get()->IsShown(); }
    // Escape with nothing open opens the settings, and a second one closes them again.
    void EscapeOpensAndClosesTheSettings() {
        ASSERT_FALSE(SettingsShown());
        Escape();
        EXPECT_TRUE(SettingsShown()) << "the back key opens the settings";
        Escape();
        EXPECT_FALSE(SettingsShown()) << "and closes them";
    }
    // The main view is back where it was before a panel framed something.
    void ExpectTheMainViewAt(Vector3 before) {
        EXPECT_EQ(camera->currentCamera.Get(), camera->cameraMainCM.Get());
        Play(0.5);
        const Vector3 now = Camera::Main()->transform().GetPosition();
        EXPECT_NEAR(now.x, before.x, 0.05f);
        EXPECT_NEAR(now.y, before.y, 0.05f);
        EXPECT_NEAR(now.z, before.z, 0.05f);
    }
    Vector3 View() const { return Camera::Main()->transform().GetPosition(); }
    // A point of the view with no room, hobo or interface on it: the sky at the top left.
    Vector2 EmptyGround() {
        // From the right, below the settings button: the hobo card takes the left of the screen.
        for (float y = topBar + 80; y < screenHeight - bottomBar - 100; y += 40)
            for (float x = screenWidth - 30; x > 0; x -= 60) {
                const Vector3 at = Camera::Main()->ScreenToWorldPoint({x, y, 0});
                bool taken = false;
                for (ThisRoom* room : ThisRoom::AllRooms)
                    if (room->gameObject().GetComponent<BoxCollider>()->GetBounds().Contains({at.x, at.y, 0})) taken = true;
                for (const auto& list : {&humans->humansInQueue(), &humans->humansInShelter()})
                    for (const auto& hobo : *list)
                        if (Vector2::Distance(ScreenOf(*hobo, 1), {x, y}) < 60) taken = true;
                if (!taken) return {x, y};
            }
        throw std::runtime_error("no empty ground in view");
    }

    ThisPanelBuilding& BuildPanel() { return *world().FindObjectOfType<ThisPanelBuilding>(true); }
    bool BuildPanelOpen() { return BuildPanel().gameObject().IsActiveSelf(); }
    // The build panel's box has slid back to its place on the screen: its middle shows the panel's colour.
    void ExpectTheBuildPanelOnScreen() {
        GameObject& box = BuildPanel().transform().Find("Box")->gameObject();
        const Rect r = ui::RectTransform::Of(box).GetScreenRect();
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.YMax(), screenHeight);
        const Color title = PixelAt(static_cast<int>(r.x + 12), static_cast<int>(r.y + 12));
        EXPECT_TRUE(testsupport::Near(title, UiKit::Palette::Panel, 0.06f))
            << "the box's corner shows " << title.r << "," << title.g << "," << title.b;
    }
    void OpenTheBuildPanel() {
        Tap(OnScreen(Named("ButtonBuild")));
        ASSERT_TRUE(BuildPanelOpen());
        ExpectTheBuildPanelOnScreen();
    }
    // Picks the card, taps a free place that the view shows, and checks a room more.
    void BuildFromTheCard(const std::string& card) {
        ThisCardBuild* picked = nullptr;
        for (ThisCardBuild* c : BuildPanel().Cards())
            if (c->gameObject().name == card) picked = c;
        ASSERT_NE(picked, nullptr) << card;
        ASSERT_TRUE(picked->button->IsInteractable()) << card << " is affordable";
        Tap(OnScreen(picked->button->gameObject()));
        ASSERT_FALSE(BuildPanelOpen());
        Play(0.5);
        Shot("free-places-" + card);
        // Every free place of the mode is in the view.
        std::vector<GameObject*> places;
        for (Transform* place : building->freeRooms->transform().Children())
            if (place->gameObject().IsActiveSelf()) places.push_back(&place->gameObject());
        ASSERT_FALSE(places.empty());
        for (GameObject* place : places) EXPECT_TRUE(Inside(ScreenOf(*place))) << place->name;
        const std::size_t rooms = ThisRoom::AllRooms.size();
        // The free place nearest the entrance.
        const Vector3 door = building->entrance->transform().GetPosition();
        GameObject* nearest = *std::min_element(places.begin(), places.end(), [&](GameObject* a, GameObject* b) {
            return Vector3::Distance(a->transform().GetPosition(), door) <
                   Vector3::Distance(b->transform().GetPosition(), door);
        });
        Tap(ScreenOf(*nearest));
        EXPECT_EQ(ThisRoom::AllRooms.size(), rooms + 1) << card << " is built";
        Shot("built-" + card);
    }
    // Drags the ground, as a player looking for something, until the object is in the middle of the view.
    void PanToShow(const GameObject& target) {
        for (int drag = 0; drag < 12 && !Inside(ScreenOf(target, 1), 120); ++drag) {
            const Vector2 away = Vector2{screenWidth / 2, screenHeight / 2} - ScreenOf(target, 1);
            const Vector2 by{std::clamp(away.x, -200.f, 200.f), std::clamp(away.y, -200.f, 200.f)};
            const Vector2 from = EmptyGround();
            world().input.Press(0, from);
            Play(1.0 / 60);
            for (int i = 1; i <= 8; ++i) {
                world().input.MoveTo(0, from + by * (static_cast<float>(i) / 8));
                Play(1.0 / 60);
            }
            world().input.Release(0);
            Play(0.3);
        }
        ASSERT_TRUE(Inside(ScreenOf(target, 1))) << target.name << " was not found by panning";
    }
    ThisRoom& RoomOf(Room kind) {
        for (ThisRoom* room : ThisRoom::AllRooms)
            if (room->roomId == kind) return *room;
        throw std::runtime_error("no such room");
    }
    // Taps the hobo (his card opens), then drags him into the room: the finger steers for the room, the
    // view drifting after it near the edge, until the room lies under it. A room that takes no one by
    // hand leaves him in the queue.
    void DragIntoRoom(ThisHuman& hobo, ThisRoom& room, bool takes = true) {
        PanToShow(hobo.gameObject());
        Tap(ScreenOf(hobo.gameObject(), 1));
        ASSERT_TRUE(Static_Panels::s_hoboCard.Get()->IsShown()) << "a tap on a hobo opens his card";
        EXPECT_TRUE(Inside(ScreenOf(hobo.gameObject(), 1))) << "the card leaves him in view";
        Shot("card-" + hobo.gameObject().name);
        Vector2 finger = ScreenOf(hobo.gameObject(), 1);
        world().input.Press(0, finger);
        Play(1.0 / 60);
        for (int frame = 0; frame < 60 * 8; ++frame) {
            const Vector2 target = ScreenOf(room.gameObject());
            const Vector2 aim{std::clamp(target.x, 20.f, screenWidth - 20), std::clamp(target.y, topBar + 20, screenHeight - bottomBar - 20)};
            const Vector2 step = aim - finger;
            const float length = step.Magnitude();
            finger = length > 12 ? finger + step * (12 / length) : aim;
            world().input.MoveTo(0, finger);
            Play(1.0 / 60);
            if (length < 2 && Vector2::Distance(aim, target) < 2) break;
        }
        Shot("drag-" + hobo.gameObject().name + "-" + room.gameObject().name);
        world().input.Release(0);
        Play(1.0);
        EXPECT_EQ(hobo.inQueue(), !takes) << (takes ? "dropped into the room" : "back in the queue");
        EXPECT_EQ(std::find(room.people().begin(), room.people().end(), &hobo.gameObject()) != room.people().end(), takes);
        ThisPanelHoboStats& card = *Static_Panels::s_hoboCard.Get();
        if (card.IsShown()) Tap(OnScreen(card.closeButton->gameObject()));
        EXPECT_FALSE(card.IsShown());
    }

    int shots = 0;
};

TEST_F(NewcomerWindowTest, FromTheMenuToAShelterAtWork) {
    GameScenes::Register(world(), content, LaunchSettings{.localClock = true});
    world().LoadScene(GameScenes::First);
    Play(1.0);
    Shot("menu");
    Tap(OnScreen(Named("ButtonNewGame")));
    Play(1.0);
    Shot("consent");
    Tap(OnScreen(Named("Close")));   // the consent dialog's Continue
    Play(2.5);
    FindManagers();
    ASSERT_TRUE(camera && ui && building && humans && income) << "the main scene runs";
    Shot("start");

    // The queue and the entrance it leads to are in the first view.
    ASSERT_GE(humans->humansInQueue().size(), 2u);
    for (const auto& hobo : humans->humansInQueue()) EXPECT_TRUE(Inside(ScreenOf(*hobo, 1))) << hobo->name;
    EXPECT_TRUE(Inside(ScreenOf(*building->entrance), -40)) << "the entrance";
    EscapeOpensAndClosesTheSettings();

    // The empty list says it is empty.
    Tap(OnScreen(Named("ButtonHobos")));
    ThisPanelAllHobos& list = *world().FindObjectOfType<ThisPanelAllHobos>(true);
    ASSERT_TRUE(list.IsShown());
    EXPECT_TRUE(list.emptyNote->IsActiveSelf());
    Shot("list-empty");
    Escape();
    EXPECT_FALSE(list.IsShown());

    // Three rooms: the build panel opens three times and once closes by its backdrop, once by the back key.
    OpenTheBuildPanel();
    Shot("build-panel-1");
    BuildFromTheCard("Scrapyard");
    OpenTheBuildPanel();
    Tap({270, 60});   // the backdrop, above the box
    EXPECT_FALSE(BuildPanelOpen());
    OpenTheBuildPanel();
    Shot("build-panel-again");
    BuildFromTheCard("Dormitory");
    OpenTheBuildPanel();
    Escape();
    EXPECT_FALSE(BuildPanelOpen());
    EXPECT_FALSE(SettingsShown()) << "the back key closed the panel only";
    OpenTheBuildPanel();
    BuildFromTheCard("Lift");

    // Two hobos of the queue dragged into the scrapyard; the dormitory takes no one by hand (it adds
    // places to the shelter), so the second one tried there first stays in the queue.
    std::vector<ThisHuman*> queued;
    for (const auto& hobo : humans->humansInQueue()) queued.push_back(hobo->GetComponent<ThisHuman>());
    ThisRoom& scrapyard = RoomOf(Room::production_0);
    DragIntoRoom(*queued[0], scrapyard);
    DragIntoRoom(*queued[1], RoomOf(Room::bedroom_0), false);
    DragIntoRoom(*queued[1], scrapyard);
    Play(3);
    Shot("at-work");
    // The hobo count, in dark green after the assignments, reads against its light plate.
    {
        const auto luma = [](Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
        const Rect r = ui::RectTransform::Of(ui->mainTopPanel->GetComponent<ThisPanelTopMain>()->textAmmountHumans->gameObject())
                           .GetScreenRect();
        const Image frame = Frame();
        float darkest = 1;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.YMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.XMax()); ++x)
                darkest = std::min(darkest, luma(frame.PixelAt(x, y)));
        EXPECT_GT(luma(frame.PixelAt(static_cast<int>(r.x) + 3, static_cast<int>(r.y) + 3)) - darkest, 0.5f)
            << "the count stands out from its plate";
    }

    // The batch is collected once, then doubled for a token that the button shows and that is spent.
    auto& production = *scrapyard.gameObject().GetComponent<ThisRoomProduction>();
    ThisRoomMaterial& collect = *production.panelMaterial;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "x1" : "x2");
        income->lastUpdateTime -= static_cast<std::int64_t>(production.GetProductionTime()) + 2;
        Play(0.8);
        ASSERT_TRUE(collect.isOpen());
        Shot(round == 0 ? "collect-ready" : "collect-ready-x2");
        const int cans = income->currentCans, tokens = income->currentTokens();
        if (round == 1) {
            EXPECT_NE(collect.buttonAdd->buttonText->GetText().find("<sprite="), std::string::npos) << "the token shows";
            // and is drawn: gold pixels of the token icon on the x2 button.
            const Rect x2 = ui::RectTransform::Of(collect.buttonAdd->button->gameObject()).GetScreenRect();
            const Image frame = Frame();
            int gold = 0;
            for (int y = std::max(0, static_cast<int>(x2.y)); y < std::min(frame.height, static_cast<int>(x2.YMax())); ++y)
                for (int x = std::max(0, static_cast<int>(x2.x)); x < std::min(frame.width, static_cast<int>(x2.XMax())); ++x) {
                    const Color c = frame.PixelAt(x, y);
                    gold += c.r > 0.85f && c.g > 0.65f && c.b < 0.4f;
                }
            EXPECT_GT(gold, 15) << "the token icon on x2";
        }
        GameObject& holder = *(round == 0 ? collect.m_button1 : collect.m_button2);
        Tap(OnScreen(holder.GetComponentInChildren<ui::Button>(true)->gameObject()));
        EXPECT_GT(income->currentCans, cans);
        EXPECT_EQ(income->currentTokens(), tokens - round);
        Play(1.5);
        Shot(round == 0 ? "collected" : "collected-x2");
    }

    // The room panel frames the room above itself; closing goes back to the view.
    PanToShow(scrapyard.gameObject());
    const Vector3 before = View();
    Tap(ScreenOf(scrapyard.gameObject()));
    ThisPanelRoom& roomPanel = *Static_Panels::s_panelRoom.Get();
    ASSERT_TRUE(roomPanel.IsShown());
    Play(0.6);
    Shot("room-panel");
    const Bounds box = scrapyard.gameObject().GetComponent<BoxCollider>()->GetBounds();
    const Vector2 corner0 = ScreenOf(box.Min()), corner1 = ScreenOf(box.Max());
    const float panelTop = ui::RectTransform::Of(*roomPanel.view).GetScreenRect().y;
    EXPECT_GE(std::min(corner0.x, corner1.x), 0);
    EXPECT_LE(std::max(corner0.x, corner1.x), screenWidth);
    EXPECT_GE(std::min(corner0.y, corner1.y), topBar);
    EXPECT_LE(std::max(corner0.y, corner1.y), panelTop) << "the room lies above its panel";

    // The upgrade: the panel's button opens the popup with the price, whose button pays and rebuilds.
    GameObject* upgrade = nullptr;
    for (Transform* child : roomPanel.infoPanel->transform().Children())
        if (child->gameObject().GetComponent<ThisPanelRoomUpgradeButton>()) upgrade = &child->gameObject();
    ASSERT_NE(upgrade, nullptr) << "the room panel offers the upgrade";
    ThisPanelRoomUpgrade& popup = *world().FindObjectOfType<ThisPanelRoomUpgrade>(true);
    Tap(OnScreen(*upgrade));
    ASSERT_TRUE(popup.IsShown());
    Play(0.4);
    Shot("upgrade-popup");
    ASSERT_TRUE(popup.upgradeButton->IsInteractable()) << popup.upgradeButtonText->GetText();
    const int cansBefore = income->currentCans;
    Tap(OnScreen(popup.upgradeButton->gameObject()));
    Play(1.0);
    EXPECT_FALSE(popup.IsShown());
    EXPECT_EQ(RoomOf(Room::production_0).lvl(), 2) << "the scrapyard is upgraded";
    EXPECT_LT(income->currentCans, cansBefore) << "and paid for";
    EXPECT_TRUE(roomPanel.IsShown()) << "its panel shows the rebuilt room";
    Shot("upgraded");
    Tap(EmptyGround());   // the panel closes
    EXPECT_FALSE(roomPanel.IsShown());
    ExpectTheMainViewAt(before);

    // Each panel opens and closes three times, by each of the ways it closes, and the view comes back.
    ThisPanelHoboStats& card = *Static_Panels::s_hoboCard.Get();
    ThisHuman& worker = *queued[0];
    // The build panel takes the screen: the card under it closes, and opens again afterwards. (The room
    // and school panels hide the bottom bar, so only a toast opens the build panel over them.)
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("card under the build panel " + std::to_string(round));
        PanToShow(worker.gameObject());
        Tap(ScreenOf(worker.gameObject(), 1));
        ASSERT_TRUE(card.IsShown());
        OpenTheBuildPanel();
        Play(0.6);
        EXPECT_FALSE(card.IsShown()) << "closed as the build panel opened";
        if (round == 0) Shot("build-over-card");
        Escape();
        EXPECT_FALSE(BuildPanelOpen());
        EXPECT_FALSE(SettingsShown());
    }
    const std::function<void()> closeCard[] = {
        [&] { Tap(OnScreen(card.closeButton->gameObject())); },
        [&] { Escape(); },
        [&] { Tap(OnScreen(card.closeButton->gameObject())); },
    };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("hobo card " + std::to_string(round));
        PanToShow(worker.gameObject());
        const Vector3 view = View();
        Tap(ScreenOf(worker.gameObject(), 1));
        ASSERT_TRUE(card.IsShown());
        if (round == 0) Shot("card-worker");
        closeCard[round]();
        EXPECT_FALSE(card.IsShown());
        EXPECT_FALSE(SettingsShown());
        ExpectTheMainViewAt(view);
    }
    GameObject& listClose = list.transform().Find("Box/ButtonClose")->gameObject();
    const std::function<void()> closeList[] = {
        [&] { Tap(OnScreen(listClose)); },
        [&] { Escape(); },
        [&] { Tap(OnScreen(listClose)); },
    };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("hobo list " + std::to_string(round));
        Tap(OnScreen(Named("ButtonHobos")));
        ASSERT_TRUE(list.IsShown());
        EXPECT_FALSE(list.emptyNote->IsActiveSelf());
        EXPECT_EQ(list.Cards().size(), 2u);
        if (round == 0) Shot("list");
        closeList[round]();
        EXPECT_FALSE(list.IsShown());
        EXPECT_FALSE(SettingsShown());
    }
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("room panel " + std::to_string(round));
        PanToShow(RoomOf(Room::bedroom_0).gameObject());
        const Vector3 view = View();
        Tap(ScreenOf(RoomOf(Room::bedroom_0).gameObject()));
        ASSERT_TRUE(roomPanel.IsShown());
        if (round == 0) Shot("room-panel-dormitory");
        Tap(EmptyGround());
        EXPECT_FALSE(roomPanel.IsShown());
        ExpectTheMainViewAt(view);
    }
    SettingsView& settings = *Static_Panels::s_settingsView.Get();
    const std::function<void()> closeSettings[] = {
        [&] { Tap(OnScreen(settings.m_closeButton->gameObject())); },
        [&] { Tap({270, 940}); },   // the backdrop below the box
        [&] { Escape(); },
    };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("settings " + std::to_string(round));
        Tap(OnScreen(Named("ButtonSettings")));
        ASSERT_TRUE(SettingsShown());
        if (round == 0) Shot("settings");
        closeSettings[round]();
        EXPECT_FALSE(SettingsShown());
    }
    EscapeOpensAndClosesTheSettings();
    Shot("end");
}

}  // namespace
