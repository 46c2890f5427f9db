/*
 * Assembles a small world by hand (managers, camera rig, shelter grid, HUD) in a window and plays
 * one purchase through it as a player would. Input goes in as presses and releases at window
 * positions, frames run between them, and results are read back both from the managers' state and
 * from the drawn pixels. The managers found while building are kept as raw pointers in the
 * fixture, so the scene has to be built before a test touches them. Each step of the purchase
 * depends on the one before: open the panel, choose a card, then tap a place.
 */
#include <gtest/gtest.h>

#include "framework/camera/ManagerCamera.h"
#include "framework/content/ContentLibrary.h"
#include "framework/events/GameEventBus.h"
#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "platform/render/Camera.h"
#include "platform/render/sdl/SdlWindow.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "scenes/CameraRig.h"
#include "scenes/MainGameHud.h"
#include "scenes/MainGameParts.h"
#include "scenes/UiKit.h"
#include "scenes/rooms/RoomTemplates.h"
#include "scenes/rooms/ShelterGrid.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ThisCardBuild.h"
#include "shelter/ThisPanelBuilding.h"
#include "tests/support/ColorMatch.h"
#include "tests/window/WindowWorldTest.h"

using namespace platform;
using Room = Rooms::Room;

namespace {

// The shelter grid under the camera rig with the HUD over it, played with taps in a real window.
class HudWindowTest : public testsupport::WindowWorldTest {
protected:
    void SetUp() override {
        WindowWorldTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // scene would still be built.
        if (IsSkipped()) return;
        {
            // The batch lives to the end of this inner block, so it is closed before the first
            // frame is played.
            World::CreationBatch batch(world());
            BuildScene();
        }
        Play(0.5);
        // Set after the opening frames, so the test counts its price down from exactly 1000.
        income->currentCans = 1000;
    }

    void BuildScene() {
        RoomTemplates::Register(world());
        auto& scripts = headless.Create("ManagerScripts");
        scripts.AddComponent<GameEventBus>();
        GameScenes::MainGameParts parts;
        parts.managers = &scripts.AddComponent<Static_Managers>();
        scripts.AddComponent<Static_Panels>();
        camera = &CameraRig::Build({-8, -90, 34, 96}, {6, -1, -14});
        parts.camera = camera;
        building = ShelterGrid::Build(scripts, content, {0, 0, 0}, {-1, 0, -2.5f}).building;
        parts.managers->managerBuilding = building;
        ui = &headless.Create("UI").AddComponent<ManagerUI>();
        income = &scripts.AddComponent<ManagerIncome>();
        income->settings = &content.Table("economySettings");
        parts.managers->managerIncome = income;
        auto& hud = UiKit::Canvas("Canvas_HUD");
        // The HUD receives the parts here, so the building and income managers are filled in above
        // this call.
        MainGameHud::Build(content, parts, *ui, hud.transform());
        camera->managerUI = ui;
        camera->raycasters = {hud.gameObject().GetComponent<ui::GraphicRaycaster>()};
    }

    void Play(double seconds) {
        // The length is measured on the headless clock, not in frames; zero seconds runs no frame
        // at all.
        const double end = headless.clock().MonotonicSeconds() + seconds;
        while (headless.clock().MonotonicSeconds() < end) {
            // The window's own events are drained and dropped, as taps come in through the world's
            // input.
            window->PollEvents([](const SDL_Event&) {});
            headless.Step(1.0 / 60.0);
        }
    }
    void Tap(Vector2 at) {
        world().input.Press(0, at);
        // Frames must pass between press and release for the two to be seen apart; the longer wait
        // afterwards lets panels settle.
        Play(0.1);
        world().input.Release(0);
        Play(0.6);
    }
    Vector2 OnScreen(const GameObject& o) {
        const Vector3 p = Camera::Main()->WorldToScreenPoint(o.transform().GetPosition());
        return {p.x, p.y};
    }
    Color PixelAt(Vector2 at) { return WindowWorldTest::PixelAt(static_cast<int>(at.x), static_cast<int>(at.y)); }

    ContentLibrary content{std::filesystem::path(SHELTER_CONTENT_DIR) / "tables"};
    ManagerCamera* camera = nullptr;
    ManagerBuilding* building = nullptr;
    ManagerUI* ui = nullptr;
    ManagerIncome* income = nullptr;
};

TEST_F(HudWindowTest, TheBuildButtonACardAndATapOnAFreePlaceBuildARoom) {
    // A 540 x 960 window shows the 1080 x 1920 canvas at half size.
    Tap({450, 910});  // the build button, right in the bottom bar
    Save("hud-build-panel.png");
    ASSERT_TRUE(ui->buildPanel->IsActiveSelf());

    const ThisCardBuild& scrapyard = *ui->buildPanel->GetComponent<ThisPanelBuilding>()->Cards()[1];
    ASSERT_EQ(scrapyard.roomId, Room::production_0);
    Tap({270, 760});  // the second card's buy button
    ASSERT_TRUE(ui->IsBuildModeOn());
    GameObject* place = building->Cell(3, 0).room.Get();
    ASSERT_NE(place, nullptr);
    ASSERT_TRUE(place->IsActiveSelf());
    Save("hud-build-mode.png");
    // Position and colour are taken before the tap, because the object in this cell may be
    // replaced by the room; afterwards the cell is read again and the old pointer is left alone.
    const Vector2 at = OnScreen(*place);
    const Color before = PixelAt(at);

    Tap(at);
    Save("hud-built.png");
    ASSERT_NE(building->Cell(3, 0).room.Get(), nullptr);
    EXPECT_EQ(building->Cell(3, 0).roomId, Room::production_0);
    EXPECT_EQ(income->currentCans, 1000 - scrapyard.roomPriceBase);
    EXPECT_FALSE(ui->IsBuildModeOn());
    EXPECT_FALSE(testsupport::Near(PixelAt(at), before, 0.05f)) << "the room is drawn where the place was";
}

}  // namespace
