/*
 * Checks the camera's arithmetic between screen pixels and world units, the choice of the main
 * camera, and cameras that draw into a texture of their own. The expected numbers come from one
 * relation: the view is twice the orthographic size high, and the screen height is spread over it.
 * Screen y runs down while world y runs up, and a screen point's z is its depth from the camera.
 * Tests that set no screen size count on 540x960.
 */
#include <cmath>
#include <tuple>

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "tests/render/RenderTest.h"

using namespace platform;

namespace {

class CameraTest : public rendertest::RenderTest {
protected:
    // The tag is set before the component is added; the default tag makes the camera a candidate
    // for Camera::Main, so tests about that choice pass "Untagged" where they need another.
    Camera& MakeCamera(Vector3 position, float size, const char* tag = "MainCamera") {
        auto& o = headless.Create("Camera");
        o.tag = tag;
        o.transform().SetPosition(position);
        auto& c = o.AddComponent<Camera>();
        c.orthographicSize = size;
        return c;
    }
};

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripAtEverySizeAndZoom) {
    const Vector2 screens[] = {{540, 960}, {1080, 1920}, {960, 540}, {333, 777}};
    const float sizes[] = {0.5f, 5, 37.5f};
    const Vector3 positions[] = {{0, 0, -10}, {12.5f, -40, -3}, {-7, 3.25f, -60}};
    const Vector3 worldPoints[] = {{0, 0, 0}, {1.5f, -2.25f, 0}, {-30, 17, 4}};
    for (Vector2 screen : screens) {
        UseScreen(screen.x, screen.y);
        for (float size : sizes) {
            for (Vector3 at : positions) {
                Camera& camera = MakeCamera(at, size);
                SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y << " size " << size << " at " << at.x
                                                << "," << at.y);
                EXPECT_FLOAT_EQ(camera.Aspect(), screen.x / screen.y);
                // For example, 1920 pixels at size 5 show 10 units, which gives 192 pixels per
                // unit.
                EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), screen.y / (2 * size));
                // The camera's own position is the screen centre.
                ExpectNear(camera.WorldToScreenPoint({at.x, at.y, 0}), {screen.x / 2, screen.y / 2, -at.z});
                for (Vector3 p : worldPoints) {
                    Vector3 s = camera.WorldToScreenPoint(p);
                    // The allowed error grows with the size because a pixel then spans more world:
                    // at size 37.5 on a 540 pixel high screen it covers about 0.14 units.
                    ExpectNear(camera.ScreenToWorldPoint(s), p, 1e-3f * std::max(1.0f, size));
                }
                // Screen corners are the edges of the visible world rectangle; y grows downward on screen.
                Rect view = camera.WorldView();
                // Depth 0 lies in the camera's own plane, hence at.z as the expected z.
                ExpectNear(camera.ScreenToWorldPoint({0, 0, 0}), {view.x, view.YMax(), at.z}, 1e-3f * size);
                ExpectNear(camera.ScreenToWorldPoint({screen.x, screen.y, 0}), {view.XMax(), view.y, at.z},
                           1e-3f * size);
                EXPECT_NEAR(view.height, 2 * size, 1e-4f * size);
                EXPECT_NEAR(view.width, 2 * size * screen.x / screen.y, 1e-4f * size);
                world().Destroy(&camera.gameObject());
                headless.Step();
            }
        }
    }
}

TEST_F(CameraTest, ScreenDepthIsMeasuredFromTheCamera) {
    Camera& camera = MakeCamera({3, 4, -25}, 5);
    // (270, 480) is the centre of the screen, so x and y are the camera's own, and depth 25 from z
    // = -25 lands on z = 0.
    Vector3 p = camera.ScreenToWorldPoint({270, 480, 25});
    ExpectNear(p, {3, 4, 0});
    EXPECT_FLOAT_EQ(camera.WorldToScreenPoint({0, 0, 2}).z, 27);
}

TEST_F(CameraTest, RayStartsAtTheCameraAndRunsAlongDepth) {
    Camera& camera = MakeCamera({10, -5, -20}, 4.8f);   // 100 pixels per unit on 540x960
    // Pixel 370 is 100 right of the centre at 270 and 380 is 100 above the centre at 480: one unit
    // each way, from (10, -5) to (11, -4).
    Ray ray = camera.ScreenPointToRay({370, 380});
    ExpectNear(ray.origin, {11, -4, -20});
    ExpectNear(ray.direction, {0, 0, 1});
    ExpectNear(ray.origin + ray.direction * 20, {11, -4, 0});
}

TEST_F(CameraTest, FieldOfViewZoomsWithDistanceToTheWorldPlane) {
    Camera& camera = MakeCamera({0, 0, -10}, 5);
    // A set field of view takes the place of the orthographic size 5: half the angle is 45
    // degrees, whose tangent is 1.
    camera.fieldOfView = 90;   // half height equals the distance
    EXPECT_NEAR(camera.ViewHalfHeight(), 10, 1e-4f);
    camera.transform().SetPosition({0, 0, -4});
    EXPECT_NEAR(camera.ViewHalfHeight(), 4, 1e-4f);
    // x = 540 is the right edge, so the result is the half width: 4 * 540 / 960 = 2.25.
    ExpectNear(camera.ScreenToWorldPoint({540, 480, 4}), {4 * 540.0f / 960.0f, 0, 0});
    // On the plane itself the view stays finite.
    camera.transform().SetPosition({0, 0, 0});
    // At distance 0 the tangent rule alone would give a height of 0, and pixels per unit would
    // divide by it.
    EXPECT_GT(camera.ViewHalfHeight(), 0);
    EXPECT_TRUE(std::isfinite(camera.PixelsPerUnit()));
}

TEST_F(CameraTest, MainCameraIsTheTaggedScreenCameraElseTheFirstScreenCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& untagged = MakeCamera({0, 0, -10}, 5, "Untagged");
    EXPECT_EQ(Camera::Main(), &untagged);
    Camera& portrait = MakeCamera({100, 0, -10}, 1, "MainCamera");
    // A target size takes this camera out of the choice although it carries the tag, so the
    // untagged screen camera still wins.
    portrait.SetTargetSize(256, 256);
    EXPECT_EQ(Camera::Main(), &untagged);
    Camera& tagged = MakeCamera({0, 0, -10}, 5);
    EXPECT_EQ(Camera::Main(), &tagged);
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &untagged);
    untagged.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, TargetCameraMeasuresItsOwnTexture) {
    Camera& camera = MakeCamera({0, 0, -10}, 1, "Untagged");
    camera.SetTargetSize(256, 128);
    EXPECT_EQ(camera.PixelSize(), Vector2(256, 128));
    EXPECT_FLOAT_EQ(camera.Aspect(), 2);
    // Size 1 on 128 pixels gives 64 pixels per unit, so one unit right of the centre at 128 is
    // 192.
    ExpectNear(camera.WorldToScreenPoint({1, 0, 0}), {192, 64, 10});

    TextureId first = camera.TargetTexture(renderer);
    EXPECT_TRUE(renderer.IsRenderTarget(first));
    EXPECT_EQ(renderer.TextureSize(first), Vector2(256, 128));
    // Asking again at the same size must hand back the same texture, not create one per call.
    EXPECT_EQ(camera.TargetTexture(renderer), first);
    // A new size replaces the texture; the screen again drops it.
    camera.SetTargetSize(64, 64);
    TextureId second = camera.TargetTexture(renderer);
    EXPECT_NE(second, first);
    EXPECT_FALSE(renderer.IsRenderTarget(first));
    camera.SetTargetSize(0, 0);
    EXPECT_EQ(camera.TargetTexture(renderer), NoTexture);
    // Nothing is left alive: both the replaced texture and the dropped one were destroyed.
    EXPECT_EQ(renderer.LiveTextures(), 0);

    // Only 0 by 0 means the screen; a single zero or a negative side is refused.
    for (auto [w, h] : {std::pair{-1, 5}, {0, 5}, {5, 0}})
        EXPECT_THROW(camera.SetTargetSize(w, h), std::runtime_error) << w << "x" << h;
}

} // namespace
