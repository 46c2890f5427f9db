/*
 * Drives the hobo card, the all-hobos list and the go-away popup with taps, then checks both the
 * state of the panels and single pixels of the picture. The tests move queued hobos into the
 * shelter with chosen stats, open a panel, and compare what it shows with those stats. Interface
 * elements are found on the screen through OnScreen, while hobos and the icons above them are
 * located in the world through ScreenOf. Time has to be played between an action and its check, so
 * that panels and hobos can get into place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "framework/widgets/ScrollSwipeHandler.h"
#include "framework/registries/Static_Panels.h"
#include "hobos/ManagerObjectHumans.h"
#include "hobos/ManagerQueue.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisHumanCamera.h"
#include "hobos/ThisHumanHeadFogs.h"
#include "hobos/ThisHumanUI.h"
#include "hobos/ThisPanelAllHobos.h"
#include "hobos/ThisPanelAllHobosSkill.h"
#include "hobos/ThisPanelGetRidOf.h"
#include "hobos/ThisPanelHoboStats.h"
#include "hobos/ThisPanelHoboStats_Portrait.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "tests/support/ColorMatch.h"
#include "shelter/ThisRoom.h"
#include "tests/window/MainSceneWindowTest.h"
#include "hobos/Whereabouts.h"

using namespace platform;

namespace {

// The game's own main scene in a real window: hobos of the starting queue taken into the shelter,
// their card and the all-hobos list opened and sorted with taps.
class HoboCardWindowTest : public testsupport::MainSceneWindowTest {
protected:
    // After a skip in the base class the scene cannot be relied on, so nothing is looked up;
    // otherwise the card and the list must both be found before a test begins.
    void SetUp() override {
        MainSceneWindowTest::SetUp();
        if (IsSkipped()) return;
        tapSettle = 0.6;
        card = Static_Panels::s_hoboCard.Get();
        list = world().FindObjectOfType<ThisPanelAllHobos>(true);
        ASSERT_TRUE(humans && queue && card && list);
    }

    // Where an element of the interface shows on the screen.
    static Vector2 OnScreen(GameObject& element) {
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 200) and
        // (300, 260) give (200, 230). The element must sit under a canvas, since the canvas is
        // used without a check.
        const auto corners = ui::RectTransform::Of(element).GetWorldCorners();
        const ui::Canvas* canvas = element.GetComponentInParent<ui::Canvas>();
        Vector2 a, b;
        canvas->WorldToScreen(corners[0], a);
        canvas->WorldToScreen(corners[2], b);
        return (a + b) / 2;
    }
    // The queued hobos, and as many more as needed, taken into the shelter with these stats (level 3: cap 8).
    std::vector<ThisHuman*> ShelterHobos(const std::vector<std::array<int, 5>>& stats) {
        while (humans->humansInQueue().size() < stats.size()) queue->AddNewToQueue();
        // All pointers are collected before anyone is moved. Moving hobos while indexing the queue
        // would shift the rest forward, and every second one would be passed over.
        std::vector<ThisHuman*> hobos;
        for (std::size_t i = 0; i < stats.size(); ++i) {
            ThisHuman& hobo = *humans->humansInQueue()[i]->GetComponent<ThisHuman>();
            hobos.push_back(&hobo);
        }
        for (std::size_t i = 0; i < stats.size(); ++i) {
            ThisHuman& hobo = *hobos[i];
            // Level 3 comes before the stats because the tests hand out values up to its cap of 8.
            hobo.Level = 3;
            ThisHuman::StatMap map;
            // Position k in a test's row belongs to People::STATS[k]. Column and the list test
            // count the stats in the same order, so {6, 2, 3, 1, 4} has its first stat at 6.
            for (std::size_t k = 0; k < 5; ++k) map[People::STATS[k]] = stats[i][k];
            hobo.stats(map);
            Whereabouts::ToRoom(hobo, nullptr, humans);
        }
        return hobos;
    }
    // Reads one stat from each card in the order the list holds them, so the result shows the
    // sorting as well as the values.
    std::vector<float> Column(int stat) const {
        std::vector<float> values;
        for (const ThisPanelHoboStats* c : list->Cards())
            values.push_back(c->statsFinalSliders[static_cast<std::size_t>(stat)]->GetValue());
        return values;
    }

    ThisPanelHoboStats* card = nullptr;
    ThisPanelAllHobos* list = nullptr;
};

TEST_F(HoboCardWindowTest, TheCardShowsTheHoboWithHisLivePortrait) {
    const std::vector<ThisHuman*> hobos = ShelterHobos({{6, 2, 3, 1, 4}});
    ThisHuman& hobo = *hobos[0];
    ASSERT_TRUE(hobo.cameraTV) << "the hobo template films him for his card";
    card->ShowPanel(hobo.gameObject());
    // Gives the card time to open and the camera time to film before the picture is examined.
    Play(0.8);
    Save("hobocard-card.png");
    ASSERT_TRUE(card->IsShown());
    EXPECT_TRUE(hobo.cameraTV->GetComponent<ThisHumanCamera>()->IsOn());
    ASSERT_NE(card->RenderTarget(), nullptr);
    EXPECT_NE(card->RenderTarget()->Texture(*renderer), NoTexture);

    // The portrait is the camera's picture: neither the empty frame's colour nor black.
    const Vector2 at = OnScreen(card->renderImage->gameObject());
    // One pixel near the middle of the portrait, moved 20 pixels along y from the centre, stands
    // for the whole picture.
    const Color seen = PixelAt(static_cast<int>(at.x), static_cast<int>(at.y - 20));
    EXPECT_FALSE(testsupport::Near(seen, {0.16f, 0.18f, 0.24f, 1}, 0.05f)) << "the frame shows through";
    EXPECT_FALSE(testsupport::Near(seen, Color::Black(), 0.05f));

    Tap(OnScreen(card->closeButton->gameObject()));
    Save("hobocard-closed.png");
    EXPECT_FALSE(card->IsShown());
    // The hobo's camera runs only for the open card, so closing the card has to switch it off
    // again.
    EXPECT_FALSE(hobo.cameraTV->GetComponent<ThisHumanCamera>()->IsOn());
}

TEST_F(HoboCardWindowTest, TheAllHobosListSortsByEachStat) {
    // Each stat has its values out of order across the five hobos, so no column comes out sorted
    // by luck. The first reads 3, 7, 5, 7, 1 and must become 7, 7, 5, 3, 1.
    ShelterHobos({{3, 1, 6, 2, 5}, {7, 4, 1, 8, 2}, {5, 8, 2, 2, 1}, {7, 2, 5, 4, 8}, {1, 6, 8, 6, 3}});
    GameObject* hobosButton = world().Find("ButtonHobos");
    ASSERT_NE(hobosButton, nullptr);
    Tap(OnScreen(*hobosButton));
    ASSERT_TRUE(list->IsShown());
    ASSERT_EQ(list->Cards().size(), 5u);
    EXPECT_EQ(Column(0), (std::vector<float>{7, 7, 5, 3, 1}));
    Save("hobolist-scrap.png");

    ThisPanelAllHobosSkill& skill = *list->panelAllHobosSkill;
    const char* names[] = {"scrap", "alcohol", "tabaco", "street", "storage"};
    // Starts at 1 because the list opens already sorted by stat 0, which was checked above.
    for (int stat = 1; stat < 5; ++stat) {
        SCOPED_TRACE(names[stat]);
        Tap(OnScreen(skill.gameObject()));  // the drop-down button
        ASSERT_TRUE(skill.panelSKills->IsActiveSelf());
        if (stat == 1) Save("hobolist-dropdown.png");
        // The drop-down's children follow the order of the stats, so the child's index is the
        // stat's number. Choosing one also closes the drop-down, and the next round depends on
        // that to open it again.
        Tap(OnScreen(skill.panelSKills->transform().GetChild(stat)->gameObject()));
        EXPECT_FALSE(skill.panelSKills->IsActiveSelf());
        std::vector<float> values = Column(stat);
        // Walking backwards turns an ascending check into a descending one, and equal neighbours
        // pass: street gives 8, 6, 4, 2, 2.
        EXPECT_TRUE(std::is_sorted(values.rbegin(), values.rend())) << "highest first";
        Save(std::string("hobolist-") + names[stat] + ".png");
    }
    // The second page: the list's right arrow.
    Tap(OnScreen(list->transform().Find("Box/ButtonRight")->gameObject()));
    Save("hobolist-page2.png");
    // The index counts from zero, so 1 is the second page.
    EXPECT_EQ(list->swipeHandler->CurrentElement().Index, 1);
}

// With three hobos in the shelter, a queued hobo's card shows his go-away icon; a tap on it asks,
// No keeps him, Yes sends him off along the street. A hurt hobo's HP bar shows what he has left.
TEST_F(HoboCardWindowTest, TheGoAwayIconAsksAndSendsAQueuedHoboAwayAndTheHPBarShowsHisHP) {
    ThisRoom& room = BuildRoom(Rooms::Room::production_0, 3, 0);
    const std::vector<ThisHuman*> three = ShelterHobos({{3, 3, 3, 3, 3}, {2, 2, 2, 2, 2}, {4, 1, 1, 1, 1}});
    // Only two of the three get a place in the room; the third is in the shelter without one and
    // still counts toward the three.
    for (std::size_t i = 0; i < 2; ++i) EXPECT_TRUE(room.MoveHumanHere(*three[i], true, false));
    // Makes sure that somebody is in the queue, since the helper above took its hobos from there.
    // The three seconds that follow let him settle before he is tapped.
    queue->AddNewToQueue();
    Play(3);
    ASSERT_FALSE(humans->humansInQueue().empty());
    ThisHuman& queued = *humans->humansInQueue().front()->GetComponent<ThisHuman>();
    // The view must be on him first, because the tap goes to the place where he appears on the
    // screen.
    Look(queued.transform().GetPosition());
    Tap(ScreenOf(queued.gameObject(), 0.7f));
    Play(0.6);
    ASSERT_TRUE(card->IsShown());
    ASSERT_TRUE(queued.ui->headFogGoAway->IsActiveSelf()) << "the icon over his head";
    Save("goaway-card.png");

    ThisPanelGetRidOf& popup = *Static_Panels::s_panelGetRidOf.Get();
    Tap(ScreenOf(*queued.ui->headFogGoAway));
    ASSERT_TRUE(popup.IsShown()) << "a tap on the icon asks";
    Save("goaway-popup.png");
    Tap(OnScreen(popup.buttonNo->gameObject()));
    EXPECT_FALSE(popup.IsShown());
    EXPECT_TRUE(queued.inQueue()) << "No keeps him";
    Save("goaway-kept.png");

    // The icon has to work a second time after No, so the same path is taken again, now to Yes.
    Tap(ScreenOf(*queued.ui->headFogGoAway));
    ASSERT_TRUE(popup.IsShown());
    Tap(OnScreen(popup.buttonYes->gameObject()));
    EXPECT_FALSE(popup.IsShown());
    EXPECT_TRUE(queued.goAway());
    EXPECT_FALSE(card->IsShown());
    // Noted after the popup has closed, so only the walk itself is measured. The absolute
    // difference accepts either direction.
    const float from = queued.transform().GetPosition().x;
    Play(1.5);
    EXPECT_GT(std::abs(queued.transform().GetPosition().x - from), 2) << "he walks off along the street";
    Save("goaway-leaving.png");

    ThisHuman& hurt = *room.people().front()->GetComponent<ThisHuman>();
    // Two fifths of the maximum: a hobo with 100 hit points would be left with 40.
    hurt.hpCurrent(hurt.hpMax() * 0.4f);
    Look(hurt.transform().GetPosition());
    Tap(ScreenOf(hurt.gameObject(), 0.7f));
    Play(0.6);
    ASSERT_TRUE(hurt.ui->headFogs->containerHP->IsActiveSelf());
    EXPECT_TRUE(hurt.ui->headFogs->water->IsActiveSelf()) << "water for the hurt";
    Save("hpbar-hurt.png");
    // The bar's green ends 40 % of the way along.
    const float width =
        hurt.ui->headFogs->containerHP->transform().Find("Fill")->gameObject().GetComponent<SpriteRenderer>()->size.x;
    const Vector3 bar = hurt.ui->headFogs->containerHP->transform().GetPosition();
    // The bar is taken as centred on its position, so its left end is at -0.5 of the width and 40
    // % along is at -0.1. The sample at -0.3 lies 20 % along, inside the green, and the one at
    // +0.25 lies 75 % along, beyond it. Both keep well clear of the edge, so a small drawing
    // offset does not matter.
    const Vector2 green = ScreenOf(Vector3{bar.x - width * 0.3f, bar.y, bar.z});
    const Vector2 empty = ScreenOf(Vector3{bar.x + width * 0.25f, bar.y, bar.z});
    EXPECT_TRUE(testsupport::Near(PixelAt(static_cast<int>(green.x), static_cast<int>(green.y)), {0.3f, 0.85f, 0.3f, 1}, 0.1f));
    EXPECT_FALSE(testsupport::Near(PixelAt(static_cast<int>(empty.x), static_cast<int>(empty.y)), {0.3f, 0.85f, 0.3f, 1}, 0.1f));
}

}  // namespace
