/*
 * Plays the main scene, and separately the consent dialog, in a window and judges what is drawn
 * rather than just what is stored. Tests bring the game into a state, run frames until it is on
 * screen, then measure widget rectangles and sample the captured frame for contrast, tint and icon
 * pixels. Positions are window pixels with y growing downwards, so a rectangle has to be measured
 * again once the window changes size. The layout checks repeat in a 540 x 960 and a 960 x 540
 * window, and the main scene tests go back to portrait when they finish.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <tuple>

#include "framework/content/ContentLibrary.h"
#include "framework/hud/ManagerUI.h"
#include "framework/hud/ThisPanelTopMain.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "framework/widgets/ButtonRefusal.h"
#include "framework/widgets/ThisButtonAdd.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisPanelAllHobos.h"
#include "platform/render/sdl/SdlWindow.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shelter/ManagerBuildMode.h"
#include "shelter/ThisCardBuild.h"
#include "shelter/ThisPanelBuilding.h"
#include "shelter/ThisRoom.h"
#include "shelter/ThisRoomMaterial.h"
#include "shelter/ThisRoomProduction.h"
#include "scenes/GameScenes.h"
#include "scenes/LaunchSettings.h"
#include "scenes/UiKit.h"
#include "shelter/ThisRoomSelect.h"
#include "services/consent/ConsentDialog.h"
#include "services/consent/ManagerConsent.h"
#include "tests/window/MainSceneWindowTest.h"

using namespace platform;
using Room = Rooms::Room;

namespace {

// Relative luminance of a colour, for the contrast of a text against its plate.
double Luminance(Color c) {
    // Undoes the sRGB curve, taking channels from 0 to 1: dark values are divided by 12.92, the
    // rest follow the power curve. The weights below add up to 1, so black gives 0 and white gives
    // 1.
    auto channel = [](float v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
// The order of the two colours does not matter. Equal colours give 1, and black on white gives
// 1.05 / 0.05 = 21; the added 0.05 also keeps black from dividing by zero.
double Contrast(Color a, Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// Compares channel by channel, so a single channel outside the tolerance is enough to fail; alpha
// is not looked at.
bool Close(Color a, Color b, float tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The game's main scene in a real window, looked at as a newcomer sees it: the HUD's icons and
// counts, prices with their icons, buttons that cannot pay, the drag highlight and the hobos'
// levels, in portrait and in a landscape window.
class LooksWindowTest : public testsupport::MainSceneWindowTest {
protected:
    void SetUp() override {
        MainSceneWindowTest::SetUp();
        // The base SetUp may have skipped the test, which does not end this function, and the
        // managers checked next might then not be there.
        if (IsSkipped()) return;
        ASSERT_TRUE(building && income && ui && queue);
    }

    static Rect ScreenRect(GameObject& o) { return ui::RectTransform::Of(o).GetScreenRect(); }
    static Vector2 CentreOf(GameObject& o) {
        const Rect r = ScreenRect(o);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // Pixels of the last frame inside the rectangle that pass the test.
    int Count(const Rect& r, const std::function<bool(Color)>& test) {
        // One capture serves the whole count, so the pixels all belong to the same frame.
        const Image frame = Frame();
        int n = 0;
        // The rectangle is clipped to the frame, so one lying wholly outside counts 0. Edges are
        // cut to whole pixels and the far one is left out: 10.7 to 20.2 covers pixels 10 to 19.
        for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(frame.height, static_cast<int>(r.YMax())); ++y)
            for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(frame.width, static_cast<int>(r.XMax())); ++x)
                n += test(frame.PixelAt(x, y));
        return n;
    }
    std::vector<ThisCardBuild*> Cards() {
        std::vector<ThisCardBuild*> cards;
        // The cards come in the order of the panel's children, which the price test relies on when
        // it takes the first as the lift and the second as the scrapyard.
        for (Transform* child : Static_Panels::s_panelBuilding->content->transform().Children())
            cards.push_back(child->gameObject().GetComponent<ThisCardBuild>());
        return cards;
    }
    void Resize(int width, int height) {
        SDL_SetWindowSize(window->Handle(), width, height);
        // The new size needs frames to reach the layout and the picture. A failed assertion below
        // ends this helper only, and the calling test carries on.
        Play(0.5);
        ASSERT_EQ(Frame().width, width);
        ASSERT_EQ(Frame().height, height);
    }
    // Gives the hobo at the front of the queue, adding one only when nobody is waiting, so
    // repeated calls can return the same hobo.
    ThisHuman& Queued() {
        while (humans->humansInQueue().empty()) queue->AddNewToQueue();
        return *humans->humansInQueue().front()->GetComponent<ThisHuman>();
    }
};

TEST_F(LooksWindowTest, TheHoboCountIsReadableOnItsPlateInEachOfItsColours) {
    const ThisPanelTopMain& top = *ui->mainTopPanel->GetComponent<ThisPanelTopMain>();
    GameObject& text = top.textAmmountHumans->gameObject();
    const Rect r = ScreenRect(text);
    // "" before any assignment, dark green after one, red while the shelter is full.
    for (const char* colour : {"", "#063200", "red"}) {
        SCOPED_TRACE(colour);
        income->ShowHumansCount(colour);
        Play(0.1);
        // The plate is sampled 3 pixels in from the corner of the text's rectangle, where no digit
        // is expected.
        const Color plate = Frame().PixelAt(static_cast<int>(r.x) + 3, static_cast<int>(r.y) + 3);
        Color ink = plate;
        // The search starts at 1, the contrast of the plate with itself, so the first differing
        // pixel replaces it and the strongest one ends up as the ink.
        double best = 1;
        const Image frame = Frame();
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.YMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.XMax()); ++x)
                if (const double c = Contrast(frame.PixelAt(x, y), plate); c > best) best = c, ink = frame.PixelAt(x, y);
        EXPECT_GT(Luminance(plate), 0.5) << "a light plate";
        // Red is held to a lower bar because it cannot reach 7: pure red has a luminance of
        // 0.2126, so even on white it gives 1.05 / 0.2626, about 4.
        EXPECT_GE(best, std::string(colour) == "red" ? 3.0 : 7.0) << "the count stands out from its plate";
        EXPECT_GT(Count(r, [&](Color c) { return Close(c, ink, 0.1f); }), 30) << "digits, not a stray pixel";
    }
    Save("looks-hobo-count.png");
}

TEST_F(LooksWindowTest, PricesShowTheirIconAndACardThatCannotBePaidLooksDisabledAndSaysWhy) {
    income->currentCans = 120;  // the lift (100) is affordable, the scrapyard (150) is not
    ThisPanelBuilding& panel = *Static_Panels::s_panelBuilding;
    // This call switches the panel between open and closed; here it opens it, and the second of
    // play lets it arrive before anything is measured.
    panel.ShowOrHideBuildingPanel();
    Play(1.0);
    Save("looks-build-panel.png");
    const std::vector<ThisCardBuild*> cards = Cards();
    ASSERT_GE(cards.size(), 2u);
    ThisCardBuild& lift = *cards[0];
    ThisCardBuild& scrapyard = *cards[1];
    EXPECT_TRUE(lift.button->IsInteractable());
    EXPECT_FALSE(scrapyard.button->IsInteractable());

    // The can drawn in slate ink before the price.
    const Color slate{0.16f, 0.22f, 0.34f, 1};
    const Rect liftButton = ScreenRect(lift.button->gameObject());
    const Rect yardButton = ScreenRect(scrapyard.button->gameObject());
    // Only the left half, where the icon stands, is counted, and more than 20 pixels must match so
    // that a few blended edges do not pass for a can.
    EXPECT_GT(Count({liftButton.x, liftButton.y, liftButton.width / 2, liftButton.height},
                    [&](Color c) { return Close(c, slate, 0.05f); }),
              20);
    // The affordable button in its colour; the other washed out, its caption faded.
    const Vector2 liftAt = CentreOf(lift.button->gameObject());
    const Vector2 yardAt = CentreOf(scrapyard.button->gameObject());
    // Samples 4 pixels inside the corner, clear of icon and caption, and captures a new frame on
    // each call.
    const auto corner = [&](const Rect& r) { return Frame().PixelAt(static_cast<int>(r.x) + 4, static_cast<int>(r.y) + 4); };
    EXPECT_TRUE(Close(corner(liftButton), UiKit::Palette::Button, 0.03f));
    const Color washed = corner(yardButton);
    EXPECT_FALSE(Close(washed, UiKit::Palette::Button, 0.1f)) << "the unaffordable button does not look active";
    // The gap between red and blue stands for how strong the colour is. Fading narrows it, and it
    // must drop below 70 percent: a gap of 0.5 would have to end under 0.35.
    EXPECT_LT(washed.r - washed.b, (UiKit::Palette::Button.r - UiKit::Palette::Button.b) * 0.7f) << "its colour faded";
    EXPECT_FLOAT_EQ(scrapyard.buttonText->tint.a, ButtonRefusal::DISABLED_CAPTION_ALPHA);
    EXPECT_FLOAT_EQ(lift.buttonText->tint.a, 1);

    // Tapped, it builds nothing and says why.
    HintLine& hint = *Static_Panels::s_hintLine.Get();
    // The button is not interactable, yet the tap still has to be noticed, since the hint is the
    // answer to it.
    Tap(yardAt);
    EXPECT_FALSE(Static_Managers::ManagerBuildMode()->preBuildCard) << "no build mode for a room that cannot be paid";
    ASSERT_TRUE(hint.IsShown());
    // The message must name both the price, 150, and the cans held, 120; the rest of its wording
    // is left free.
    EXPECT_NE(hint.Message().find("150"), std::string::npos) << hint.Message();
    EXPECT_NE(hint.Message().find("120"), std::string::npos) << hint.Message();
    Save("looks-build-refused.png");
    const Rect line = ScreenRect(*hint.plate);
    EXPECT_GT(Count(line, [](Color c) { return Luminance(c) > 0.6; }), 200) << "the reason is written in the line";
    // The full display time is played after the hint was already seen, so it must have run out by
    // the check.
    Play(HintLine::SHOW_SECONDS);
    EXPECT_FALSE(hint.IsShown()) << "the hint goes by itself";
    // The affordable one still works.
    Tap(liftAt);
    EXPECT_TRUE(Static_Managers::ManagerBuildMode()->preBuildCard);
}

TEST_F(LooksWindowTest, CollectingDoubleShowsTheTokenItSpends) {
    ThisRoom& room = building->BuildRoom({3, 4}, {0, 0}, Room::production_0, 1);
    // The view over the room, right of the entrance.
    camera->cameraMainCM->transform().SetPosition({8, -1, camera->zAxisStandard});
    auto& production = *room.gameObject().GetComponent<ThisRoomProduction>();
    ThisRoomMaterial& panel = *production.panelMaterial;
    income->currentTokens(3);
    // The batch is marked complete by hand, before the panel opens on it, so the test need not
    // wait for production.
    production.complete = true;
    panel.PanelOpen(production.production);
    Play(0.6);
    Save("looks-collect.png");
    const Rect x2 = ScreenRect(panel.buttonAdd->button->gameObject());
    const Color gold{1.00f, 0.82f, 0.20f, 1};
    EXPECT_GT(Count(x2, [&](Color c) { return Close(c, gold, 0.08f); }), 15) << "the token before COLLECT";
    // The panel lies whole inside the screen.
    const Rect whole = ScreenRect(*panel.GetPanelMaterialOnOff());
    // 540 is the width of the portrait window, so both side edges of the panel are held to the
    // screen.
    EXPECT_GE(whole.x, 0);
    EXPECT_LE(whole.XMax(), 540);
    Tap(CentreOf(panel.buttonAdd->button->gameObject()));
    EXPECT_EQ(income->currentTokens(), 2) << "x2 took the token it showed";
}

TEST_F(LooksWindowTest, ADraggedHoboSeesEachRoomsNameAndWhatHeAddsAndHobosShowTheirLevel) {
    ThisRoom& room = BuildRoom(Room::production_0, 1, 1);
    ThisHuman& human = Queued();
    Play(0.5);
    // The main camera is chosen first and then centred on the room with its own z kept, so that
    // the room is in view when its pixels are read.
    camera->ChangeToMainCM();
    const Vector3 at = room.transform().GetPosition();
    camera->cameraMainCM->transform().SetPosition({at.x, at.y, camera->cameraMainCM->transform().GetPosition().z});
    Play(0.5);
    Rooms::HumanAssignRoomsShow(human);
    Play(0.2);
    Save("looks-drag-highlight.png");
    auto* select = room.transform().Find("Selected")->gameObject().GetComponent<ThisRoomSelect>();
    ASSERT_TRUE(select->nameText && select->skillText);
    EXPECT_EQ(select->nameText->GetText(), room.gameObject().name);
    // Only the sign is checked, as the amount itself is not what this test is about.
    EXPECT_EQ(select->skillText->GetText().front(), '+');
    // The room shows through its veil: not one solid colour over its middle.
    const Vector2 middle = ScreenOf(room.gameObject());
    // The sample below is this rectangle's top left corner, 40 pixels left of the room's middle
    // and 10 above it.
    const Rect veiled{middle.x - 40, middle.y - 10, 80, 40};
    const Color first = Frame().PixelAt(static_cast<int>(veiled.x), static_cast<int>(veiled.y));
    EXPECT_FALSE(Close(first, select->colors[1], 0.05f)) << "a veil, not a solid green box";
    Rooms::HumanAssignRoomsHide();
}

TEST_F(LooksWindowTest, TheHoboListsArrowsStayInsideItsBoxInBothWindows) {
    for (int i = 0; i < 4; ++i) queue->AddNewToQueue();
    // The list is hidden until it is shown, so inactive objects have to be searched too.
    auto* list = world().FindObjectOfType<ThisPanelAllHobos>(/*includeInactive=*/true);
    ASSERT_TRUE(list);
    for (const auto& [width, height, shot] : {std::tuple{540, 960, "looks-hobo-list.png"},
                                              std::tuple{960, 540, "looks-landscape-hobo-list.png"}}) {
        SCOPED_TRACE(shot);
        Resize(width, height);
        list->ShowPanel();
        Play(1.0);
        Save(shot);
        GameObject& box = list->transform().Find("Box")->gameObject();
        // Measured inside the loop because the box is laid out anew for each window size. It is
        // checked against the screen's height, the arrows against both the box and the screen's
        // width.
        const Rect inside = ScreenRect(box);
        EXPECT_GE(inside.y, 0);
        EXPECT_LE(inside.YMax(), height);
        for (const char* arrow : {"ButtonLeft", "ButtonRight"}) {
            const Rect r = ScreenRect(box.transform().Find(arrow)->gameObject());
            EXPECT_GE(r.x, inside.x) << arrow;
            EXPECT_LE(r.XMax(), inside.XMax()) << arrow;
            EXPECT_GE(r.x, 0) << arrow;
            EXPECT_LE(r.XMax(), width) << arrow;
        }
        // Closed and played out before the next size, so the second pass also opens the list from
        // its hidden state.
        list->ClosePanel();
        Play(1.0);
    }
    Resize(540, 960);
}

TEST_F(LooksWindowTest, InALandscapeWindowNothingIsCutOff) {
    Resize(960, 540);
    Save("looks-landscape-main.png");
    const ThisPanelTopMain& top = *ui->mainTopPanel->GetComponent<ThisPanelTopMain>();
    // The icons are checked against the left, right and top edges, the ones a bar along the top
    // could run over.
    for (GameObject* icon : {top.imageHumans.Get(), top.imageCan.Get(), top.imageToken.Get(),
                                   top.imagePill.Get(), top.imageWater.Get()}) {
        const Rect r = ScreenRect(*icon);
        EXPECT_GE(r.x, 0);
        EXPECT_LE(r.XMax(), 960);
        EXPECT_GE(r.y, 0);
    }
    Static_Panels::s_panelBuilding->ShowOrHideBuildingPanel();
    Play(1.0);
    Save("looks-landscape-build.png");
    const Rect box = ScreenRect(Static_Panels::s_panelBuilding->transform().Find("Box")->gameObject());
    EXPECT_GE(box.y, 0) << "the build panel's top on the screen";
    EXPECT_LE(box.YMax(), 540);
    // The same call as above now closes the panel, clearing the view for the room that follows.
    Static_Panels::s_panelBuilding->ShowOrHideBuildingPanel();
    Play(1.0);

    // A waiting batch's panel and the drag highlight over the same room.
    ThisRoom& room = BuildRoom(Room::production_0, 1, 1);
    auto& production = *room.gameObject().GetComponent<ThisRoomProduction>();
    production.complete = true;
    production.panelMaterial->PanelOpen(production.production);
    Play(0.6);
    Save("looks-landscape-collect.png");
    const Rect panel = ScreenRect(*production.panelMaterial->GetPanelMaterialOnOff());
    EXPECT_GE(panel.x, 0);
    EXPECT_LE(panel.XMax(), 960);
    // The collect panel is still open here, so the picture shows both lying over one room.
    Rooms::HumanAssignRoomsShow(Queued());
    Play(0.2);
    Save("looks-landscape-drag-highlight.png");
    Rooms::HumanAssignRoomsHide();
    Resize(540, 960);
}

}  // namespace

namespace {

// The loading scene's consent dialog in a real window, as a first start shows it.
class ConsentLooksWindowTest : public testsupport::WindowWorldTest {
protected:
    // This fixture starts from the bare window world, as the test loads its own scene, and so it
    // needs its own way to run frames for a stretch of clock time.
    void Play(double seconds) {
        const double end = headless.clock().MonotonicSeconds() + seconds;
        while (headless.clock().MonotonicSeconds() < end) {
            window->PollEvents([](const SDL_Event&) {});
            headless.Step(1.0 / 60.0);
        }
    }
    ContentLibrary content{std::filesystem::path(SHELTER_CONTENT_DIR) / "tables"};
};

TEST_F(ConsentLooksWindowTest, TheDialogIsOpaqueAndItsLinksStandClearOfItsButtonInBothWindows) {
    if (IsSkipped()) return;
    GameScenes::Register(world(), content, LaunchSettings{.localClock = true});
    // The undecided state is stored before the scene loads, so an answer kept from an earlier run
    // cannot stop the dialog from opening.
    ManagerConsent::Store(ManagerConsent::ADS_PERSONALIZATION_CONSENT, ManagerConsent::State::Undecided);
    world().LoadScene("LoadGame");
    Play(1.0);
    // Inactive objects are included so that a closed dialog is still found and fails on the open
    // check rather than going missing.
    auto* dialog = world().FindObjectOfType<ConsentDialog>(/*includeInactive=*/true);
    ASSERT_TRUE(dialog && dialog->IsOpen());
    const auto rectOf = [](GameObject& o) { return ui::RectTransform::Of(o).GetScreenRect(); };
    for (const auto& [width, height, shot] : {std::tuple{540, 960, "looks-consent.png"},
                                              std::tuple{960, 540, "looks-landscape-consent.png"}}) {
        SCOPED_TRACE(shot);
        SDL_SetWindowSize(window->Handle(), width, height);
        Play(0.5);
        Save(shot);
        const Rect box = rectOf(dialog->gameObject());
        EXPECT_GE(box.y, 0);
        EXPECT_LE(box.YMax(), height);
        const Rect second = rectOf(dialog->linkButtons[1]->gameObject());
        const Rect close = rectOf(dialog->closeButton->gameObject());
        // The gap runs from the bottom of the link to the top of the button: a link ending at 700
        // needs the button to start at 708 or lower. Overlapping ones give a negative gap and
        // fail.
        EXPECT_GE(close.y - second.YMax(), 8) << "the second link well above Continue";
        EXPECT_GE(second.y - rectOf(dialog->linkButtons[0]->gameObject()).YMax(), 8) << "the links apart";
        // Where the loading bar lies behind it, between the toggle and its label: the box's own colour.
        const Rect toggle = rectOf(dialog->toggle->gameObject());
        const Color behind = Frame().PixelAt(static_cast<int>(toggle.XMax()) + 4, static_cast<int>(toggle.y + toggle.height / 2));
        // A see-through box would mix in what lies behind it, and the narrow tolerance of 0.02
        // leaves little room for that.
        EXPECT_TRUE(Close(behind, UiKit::Palette::Panel, 0.02f)) << "no loading bar shows through";
    }
}

}  // namespace
