/*
 * Checks how the camera brain picks one live virtual camera and moves the real camera to its view.
 * Each test creates virtual cameras, changes their enabled state, priority, target or lens, steps
 * the world, and then compares the real camera's position and size. The fixture turns blending off
 * so that a hand-over is complete after one step; the blend tests set a blend time themselves and
 * step by a fixed number of seconds.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/VirtualCamera.h"
#include "tests/render/RenderTest.h"

using namespace platform;

namespace {

class VirtualCameraTest : public rendertest::RenderTest {
protected:
    VirtualCameraTest() {
        auto& o = headless.Create("Main Camera");
        o.tag = "MainCamera";
        o.transform().SetPosition({0, 0, -10});
        camera = &o.AddComponent<Camera>();
        brain = &o.AddComponent<CameraBrain>();
        brain->blendTime = 0;
    }

    // The camera is enabled from the start, so it competes for the view in the next step unless
    // the test switches it off. Creation order is enable order, which matters when priorities are
    // equal.
    VirtualCamera& Virtual(const char* name, Vector3 at, int priority = 10) {
        auto& o = headless.Create(name);
        o.transform().SetPosition(at);
        auto& v = o.AddComponent<VirtualCamera>();
        v.priority = priority;
        return v;
    }

    Vector3 CameraAt() const { return camera->transform().GetPosition(); }

    Camera* camera;
    CameraBrain* brain;
};

TEST_F(VirtualCameraTest, SwitchingOneOnAndTheOthersOffHandsTheViewOver) {
    auto& main = Virtual("main", {1, 2, -20});
    auto& object = Virtual("object", {5, 5, -8});
    auto& ghost = Virtual("ghost", {-3, 0, -12});
    // All three have the same priority, so the two others must be off for "main" to win.
    object.SetEnabled(false);
    ghost.SetEnabled(false);
    headless.Step();
    EXPECT_EQ(brain->LiveCamera(), &main);
    EXPECT_EQ(CameraAt(), Vector3(1, 2, -20));

    main.SetEnabled(false);
    object.SetEnabled(true);
    headless.Step();
    EXPECT_EQ(brain->LiveCamera(), &object);
    EXPECT_EQ(CameraAt(), Vector3(5, 5, -8));

    // Deactivating the whole object takes its camera out just as disabling the component does.
    object.gameObject().SetActive(false);
    ghost.SetEnabled(true);
    headless.Step();
    EXPECT_EQ(brain->LiveCamera(), &ghost);
    EXPECT_EQ(CameraAt(), Vector3(-3, 0, -12));

    // With none live the camera stays where it was.
    ghost.SetEnabled(false);
    headless.Step();
    EXPECT_EQ(CameraAt(), Vector3(-3, 0, -12));
}

// Within the dead zone the target moves freely; beyond it the view moves just enough, or a share of
// that per frame with damping.
TEST_F(VirtualCameraTest, ADeadZoneLetsTheTargetMoveUntilItsEdge) {
    camera->orthographicSize = 5;
    auto& view = Virtual("ghost", {0, 0, -10});
    view.framingDistance = 10;
    view.deadZone = 0.5f;  // 2.5 up and down, 2.5 × aspect sideways
    auto& target = headless.Create("target");
    view.Follow(&target);
    // On a 540 x 960 screen the aspect is 0.5625, so the zone reaches about 1.41 units to either
    // side.
    const float zoneX = 2.5f * camera->Aspect();
    const struct {
        const char* what;
        Vector3 target;
        Vector3 expected;
    } cases[] = {
        {"inside the zone", {zoneX - 0.1f, 2.4f, 0}, {0, 0, -10}},
        {"beyond the right edge", {zoneX + 1, 0, 0}, {1, 0, -10}},
        {"back inside", {zoneX, 1, 0}, {1, 0, -10}},
        {"below the zone", {1, -4, 0}, {1, -1.5f, -10}},
    };
    // The cases build on each other, as the view stays where the previous one left it. A target 1
    // unit past the right edge moves the view to x 1; coming back within the zone does not move it
    // again; a target at y -4 is 1.5 below the lower edge at -2.5, so the view drops to -1.5.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        target.transform().SetPosition(c.target);
        headless.Step();
        EXPECT_NEAR(CameraAt().x, c.expected.x, 1e-4);
        EXPECT_NEAR(CameraAt().y, c.expected.y, 1e-4);
        EXPECT_NEAR(CameraAt().z, c.expected.z, 1e-4);
    }

    view.damping = 1;
    // The view stands at (1, -1.5), so its right edge is at zoneX + 1 and the target is 10 past
    // it. The target's y equals the view's, which leaves only the sideways move to measure.
    target.transform().SetPosition({zoneX + 11, -1.5f, 0});  // 10 beyond the edge
    headless.Step();
    const float moved = CameraAt().x - 1;
    EXPECT_GT(moved, 0);
    EXPECT_LT(moved, 10) << "a damped view takes a share of the way each frame";
}

// Both "high" and "twin" have priority 20, so the one enabled last wins.
TEST_F(VirtualCameraTest, HighestPriorityWinsAndTiesGoToTheLastEnabled) {
    auto& low = Virtual("low", {1, 0, -10}, 5);
    auto& high = Virtual("high", {2, 0, -10}, 20);
    auto& twin = Virtual("twin", {3, 0, -10}, 20);
    headless.Step();
    EXPECT_EQ(brain->LiveCamera(), &twin);
    // Off and on again makes "high" the last enabled, which turns the tie around.
    high.SetEnabled(false);
    high.SetEnabled(true);
    headless.Step();
    EXPECT_EQ(brain->LiveCamera(), &high);
    // The priority is read again in the next step; at 1 "high" falls behind even "low" with its 5.
    high.priority = 1;
    headless.Step();
    EXPECT_EQ(brain->LiveCamera(), &twin);
    twin.SetEnabled(false);
    high.SetEnabled(false);
    headless.Step();
    EXPECT_EQ(brain->LiveCamera(), &low);
    EXPECT_EQ(CameraAt(), Vector3(1, 0, -10));
}

// The view takes the target's x and y and stays framingDistance in front of it along z: 1 - 9 =
// -8, later 0 - 5 = -5.
TEST_F(VirtualCameraTest, FollowKeepsTheTargetFramedAndStopsWhenItIsGone) {
    auto& target = headless.Create("hobo");
    target.transform().SetPosition({4, -6, 1});
    auto& follow = Virtual("object", {0, 0, -30});
    follow.framingDistance = 9;
    follow.Follow(&target);
    headless.Step();
    EXPECT_EQ(follow.transform().GetPosition(), Vector3(4, -6, -8));
    EXPECT_EQ(CameraAt(), Vector3(4, -6, -8));

    target.transform().SetPosition({7, -2, 0});
    follow.framingDistance = 5;
    headless.Step();
    EXPECT_EQ(CameraAt(), Vector3(7, -2, -5));

    world().Destroy(&target);
    headless.Step();
    EXPECT_EQ(follow.GetFollow(), nullptr);
    // A further step without a target shows that the view keeps its last place and doesn't return
    // to where the virtual camera was created.
    headless.Step();
    EXPECT_EQ(CameraAt(), Vector3(7, -2, -5));
}

// A virtual camera without a size of its own leaves the real camera's size as it is. That also
// holds after a hand-over: when "close" goes off, the size stays at 2 and doesn't go back to 7.
TEST_F(VirtualCameraTest, ALensSizeIsTakenAndNoSizeLeavesTheCameras) {
    camera->orthographicSize = 7;
    auto& plain = Virtual("plain", {0, 0, -10});
    headless.Step();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 7);
    auto& close = Virtual("close", {0, 0, -10}, 11);
    close.orthographicSize = 2;
    headless.Step();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 2);
    close.SetEnabled(false);
    headless.Step();
    EXPECT_EQ(brain->LiveCamera(), &plain);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 2);
}

TEST_F(VirtualCameraTest, HandOverBlendsSmoothlyInRealTime) {
    brain->blendTime = 0.5f;
    auto& a = Virtual("a", {0, 0, -10});
    auto& b = Virtual("b", {10, 20, -30});
    b.orthographicSize = 9;
    b.SetEnabled(false);
    headless.Step(0.1);
    EXPECT_EQ(CameraAt(), Vector3(0, 0, -10));   // the first live camera is a cut
    EXPECT_FALSE(brain->IsBlending());

    // Gives the blend a known start, so the size has to grow from 5 towards the 9 of "b".
    camera->orthographicSize = 5;
    a.SetEnabled(false);
    b.SetEnabled(true);
    Time::SetTimeScale(0);   // a frozen game still blends
    float lastX = 0;
    // Four steps of 0.1 s cover 0.4 of the 0.5 s blend, so each must move closer without arriving.
    // The fifth step, after the loop, completes it.
    for (int frame = 1; frame <= 4; ++frame) {
        headless.Step(0.1);
        float x = CameraAt().x;
        EXPECT_GT(x, lastX) << "frame " << frame;
        EXPECT_LT(x, 10) << "frame " << frame;
        EXPECT_TRUE(brain->IsBlending());
        lastX = x;
    }
    EXPECT_GT(camera->orthographicSize, 5);
    headless.Step(0.1);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(CameraAt(), Vector3(10, 20, -30));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 9);
    // The time scale is set through a static call, so it is put back by hand. The checks above are
    // EXPECTs, which carry on after a failure, so this line is still reached.
    Time::SetTimeScale(1);
}

// The first step cuts to "a". The second covers 0.5 s of a 1 s blend, so the camera must be at
// half of (8, -4), however the blend is eased.
TEST_F(VirtualCameraTest, BlendMidwayIsHalfWay) {
    brain->blendTime = 1;
    auto& a = Virtual("a", {0, 0, -10});
    auto& b = Virtual("b", {8, -4, -10});
    b.SetEnabled(false);
    headless.Step(0.5);
    a.SetEnabled(false);
    b.SetEnabled(true);
    headless.Step(0.5);
    EXPECT_NEAR(CameraAt().x, 4, 1e-4f);
    EXPECT_NEAR(CameraAt().y, -2, 1e-4f);
}

} // namespace
