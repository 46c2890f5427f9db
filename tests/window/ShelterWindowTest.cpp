#include <gtest/gtest.h>

#include <algorithm>

#include "framework/camera/ManagerCamera.h"
#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Panels.h"
#include "platform/ui/Button.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ThisCardBuild.h"
#include "shelter/ThisPanelBuilding.h"
#include "shelter/ThisPanelDestroyBuilding.h"
#include "shelter/ThisPanelRoom.h"
#include "shelter/ThisRoom.h"
#include "tests/support/ColorMatch.h"
#include "tests/window/MainSceneWindowTest.h"

using namespace platform;
using Room = Rooms::Room;

namespace {

// The shelter with the HUD and the room panel, played with taps in the game's own main scene.
class ShelterWindowTest : public testsupport::MainSceneWindowTest {
protected:
    void SetUp() override {
        MainSceneWindowTest::SetUp();
        if (IsSkipped()) return;
        panel = Static_Panels::s_panelRoom.Get();
        ASSERT_TRUE(camera && building && ui && income && panel);
        income->currentCans = 5000;
        income->currentTokens(1);
    }

    // The object's centre, kept inside the window: a wide room may reach past its edge.
    Vector2 OnScreen(const GameObject& o) {
        const Vector2 p = ScreenOf(o);
        return {std::clamp(p.x, 20.0f, 520.0f), p.y};
    }
    // Opens the build panel with its button, buys the kind's card and taps the free place at (x, y).
    void BuildThroughThePanel(Room kind, int x, int y) {
        camera->ChangeToMainCM();
        Play(0.8);
        Tap({450, 910});  // the build button, right in the bottom bar
        ASSERT_TRUE(Static_Panels::s_panelBuilding->gameObject().IsActiveSelf());
        for (ThisCardBuild* card : Static_Panels::s_panelBuilding->Cards())
            if (card->roomId == kind) card->button->onClick.Invoke();
        Play(0.3);
        ASSERT_TRUE(buildMode->IsBuildModeOn());
        GameObject* place = building->Cell(x, y).room.Get();
        ASSERT_TRUE(place && place->IsActiveSelf()) << "no free place at " << x << ", " << y;
        Tap(OnScreen(*place));
        ASSERT_EQ(building->Cell(x, y).roomId, kind);
    }
    ThisRoom& RoomAt(int x, int y) { return *building->Cell(x, y).room->GetComponent<ThisRoom>(); }

    ThisPanelRoom* panel = nullptr;
};

// A 540 x 960 window shows the 1080 x 1920 canvas at half size.
constexpr Vector2 upgradeButton{330, 910};       // after the hobo, batch and time tabs
constexpr Vector2 popupUpgradeButton{270, 657};  // the upgrade popup's own button
constexpr Vector2 destroyButton{465, 837};
constexpr Vector2 popupDestroyButton{270, 565};

TEST_F(ShelterWindowTest, BuildMergeUpgradeAndDestroyRooms) {
    BuildThroughThePanel(Room::transport_0, 0, 1);
    BuildThroughThePanel(Room::production_0, 3, 0);
    BuildThroughThePanel(Room::production_0, 5, 0);
    BuildThroughThePanel(Room::bedroom_0, 1, 1);
    Save("shelter-built.png");
    ThisRoom& scrapyard = RoomAt(3, 0);
    ASSERT_EQ(&RoomAt(5, 0), &scrapyard) << "two neighbours of one kind and level make one room";
    ASSERT_EQ(scrapyard.size(), 2);
    const int afterBuilding = income->currentCans;
    ASSERT_LT(afterBuilding, 5000);

    Tap(OnScreen(scrapyard.gameObject()));
    Play(1.0);
    Save("shelter-room-tapped.png");
    ASSERT_EQ(camera->GetCurrentFollow(), &scrapyard.gameObject());
    ASSERT_TRUE(panel->IsShown());
    EXPECT_EQ(ui->selectedRoom.Get(), &scrapyard.gameObject());
    Save("shelter-room-panel.png");
    Tap(upgradeButton);
    Save("shelter-upgrade-popup.png");
    EXPECT_EQ(income->currentCans, afterBuilding) << "the popup pays nothing yet";
    Tap(popupUpgradeButton);
    Save("shelter-upgraded.png");
    EXPECT_EQ(income->currentCans, afterBuilding - 500) << "250 cans x size 2 x level 1";
    EXPECT_EQ(RoomAt(3, 0).lvl(), 2);
    EXPECT_TRUE(panel->IsShown()) << "the panel stays on the rebuilt room";

    // Destroying steps the merged room down to one size unit and gives back a share of its price.
    const int beforeDestroy = income->currentCans;
    const float refund = building->WahtIsFinalBuildingDestroyReturn(Room::production_0);
    ASSERT_GT(refund, 0);
    Tap(destroyButton);
    ASSERT_TRUE(Static_Panels::s_panelDestroyBuilding->gameObject().IsActiveSelf());
    Save("shelter-destroy-popup.png");
    Tap(popupDestroyButton);
    Save("shelter-destroyed.png");
    EXPECT_EQ(building->Cell(5, 0).roomId, Room::free_room);
    EXPECT_EQ(RoomAt(3, 0).size(), 1);
    EXPECT_EQ(RoomAt(3, 0).lvl(), 2);
    EXPECT_EQ(building->Cell(1, 1).roomId, Room::bedroom_0);
    EXPECT_EQ(income->currentCans, beforeDestroy + static_cast<int>(refund)) << "the cans come back";
    EXPECT_EQ(income->currentTokens(), 0);
}

TEST_F(ShelterWindowTest, TheBuildButtonACardAndATapOnAFreePlaceBuildARoom) {
    Tap({450, 910});  // the build button, right in the bottom bar
    Save("hud-build-panel.png");
    ASSERT_TRUE(Static_Panels::s_panelBuilding->gameObject().IsActiveSelf());

    const ThisCardBuild& scrapyard = *Static_Panels::s_panelBuilding->Cards()[1];
    ASSERT_EQ(scrapyard.roomId, Room::production_0);
    Tap({270, 760});  // the second card's buy button
    ASSERT_TRUE(buildMode->IsBuildModeOn());
    GameObject* place = building->Cell(3, 0).room.Get();
    ASSERT_NE(place, nullptr);
    ASSERT_TRUE(place->IsActiveSelf());
    Save("hud-build-mode.png");
    const Vector2 at = OnScreen(*place);
    const Color before = PixelAt(static_cast<int>(at.x), static_cast<int>(at.y));

    Tap(at);
    Save("hud-built.png");
    ASSERT_NE(building->Cell(3, 0).room.Get(), nullptr);
    EXPECT_EQ(building->Cell(3, 0).roomId, Room::production_0);
    EXPECT_EQ(income->currentCans, 5000 - scrapyard.roomPriceBase);
    EXPECT_FALSE(buildMode->IsBuildModeOn());
    EXPECT_FALSE(testsupport::Near(PixelAt(static_cast<int>(at.x), static_cast<int>(at.y)), before, 0.05f)) << "the room is drawn where the place was";
}

}  // namespace
