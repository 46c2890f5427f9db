#include <functional>

#include "framework/registries/Static_Panels.h"
#include "hobos/ThisPanelGetRidOf.h"
#include "shelter/ThisPanelBuilding.h"
#include "shelter/ThisPanelDestroyBuilding.h"
#include "tests/hobos/behaviour_Scene.h"

namespace {

using behaviourtest::Room;

class BehaviourPanelTouchTest : public behaviourtest::MainSceneTest {};

// A panel opened or closed by a tap takes the rest of that touch: the world under its button sees
// none of it. Once the fingers are up and the panel's lock is gone, the next touch is the world's.
TEST_F(BehaviourPanelTouchTest, APanelOpenedOrClosedByATapTakesTheRestOfThatTouch) {
    ThisRoom& room = BuildRoom(Room::production_0, 1, 1);
    ThisHuman& queued = QueuedHobo();
    ThisPanelBuilding& build = *Static_Panels::s_panelBuilding.Get();
    ThisPanelDestroyBuilding& destroy = *Static_Panels::s_panelDestroyBuilding.Get();
    ThisPanelGetRidOf& getRidOf = *Static_Panels::s_panelGetRidOf.Get();
    const struct {
        const char* what;
        std::function<void()> open, close;
        bool openSwallows;
    } cases[] = {
        {"the build panel", [&] { build.ShowOrHideBuildingPanel(); }, [&] { build.ShowOrHideBuildingPanel(); }, true},
        {"the destroy popup", [&] { destroy.ShowPanel([] {}, &room.gameObject()); }, [&] { destroy.HidePanel(); }, true},
        {"the send-away popup", [&] { getRidOf.OpenPanel(queued); }, [&] { getRidOf.ClosePanel(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        headless.StepFrames(60);
        ASSERT_FALSE(camera->Swallowing());
        c.open();
        EXPECT_EQ(camera->Swallowing(), c.openSwallows);
        headless.StepFrames(30);
        c.close();
        EXPECT_TRUE(camera->Swallowing());
        headless.StepFrames(60);
        EXPECT_FALSE(camera->Swallowing()) << "the next touch is the world's";
    }
}

}  // namespace
