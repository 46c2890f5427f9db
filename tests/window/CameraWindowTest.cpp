#include <gtest/gtest.h>

#include <cmath>

#include "framework/camera/ManagerCamera.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "tests/window/MainSceneWindowTest.h"

using namespace platform;

namespace {

// The main scene's camera in a real window, moved with the finger and the wheel as a player would.
class CameraWindowTest : public testsupport::MainSceneWindowTest {
protected:
    void SetUp() override {
        MainSceneWindowTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(camera && camera->cameraMainCM);
    }
    // The main view at this zoom (1: the start distance), over a spot deep in the earth.
    void ViewAt(float zoom) {
        camera->cameraMainCM->transform().SetPosition({6, -30, camera->zAxisStandard * zoom});
        camera->currentZoom = zoom;
        Play(0.2);
    }
    // A finger pressed on the earth, moved by `by` in steps over a few frames, and lifted.
    void Drag(Vector2 from, Vector2 by) {
        constexpr int steps = 6;
        world().input.Press(0, from);
        Play(1.0 / 60);
        for (int i = 1; i <= steps; ++i) {
            world().input.MoveTo(0, from + by * (static_cast<float>(i) / steps));
            Play(1.0 / 60);
        }
        world().input.Release(0);
        Play(0.2);
    }
};

TEST_F(CameraWindowTest, ADragMovesTheGroundAsFarAsTheFinger) {
    const Vector3 mark{7, -31, 0};   // a point of the ground, well inside the view
    for (float zoom : {1.0f, 0.5f}) {
        for (Vector2 by : {Vector2{0, -60}, Vector2{-35, 20}, Vector2{90, 45}}) {
            SCOPED_TRACE(::testing::Message() << "zoom " << zoom << ", drag " << by.x << "," << by.y);
            ViewAt(zoom);
            const Vector2 before = ScreenOf(mark);
            Drag({270, 560}, by);
            const Vector2 moved = ScreenOf(mark) - before;
            EXPECT_NEAR(moved.x, by.x, 1.0f);
            EXPECT_NEAR(moved.y, by.y, 1.0f);
        }
    }
}

TEST_F(CameraWindowTest, TheWheelZoomsByOneShareAtEveryDistanceAndKeepsTheGroundUnderThePointer) {
    const Vector2 pointer{140, 700};
    for (float zoom : {1.0f, 0.6f}) {
        SCOPED_TRACE(zoom);
        ViewAt(zoom);
        world().input.PointerAt(pointer);
        const Vector3 under = Camera::Main()->ScreenToWorldPoint({pointer.x, pointer.y, 0});
        const float before = std::abs(Camera::Main()->transform().GetPosition().z);
        world().input.Wheel(1);
        Play(0.2);
        const float after = std::abs(Camera::Main()->transform().GetPosition().z);
        EXPECT_NEAR(after / before, 1 - ManagerCamera::WHEEL_STEP / std::abs(camera->zAxisStandard), 1e-3);
        const Vector2 seen = ScreenOf({under.x, under.y, 0});
        EXPECT_NEAR(seen.x, pointer.x, 1.0f);
        EXPECT_NEAR(seen.y, pointer.y, 1.0f);
    }
}

}  // namespace
