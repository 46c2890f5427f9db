/*
 * Drives the main scene for window tests: taps, view moves and conditional waits pass time through
 * one frame loop, which polls the window and steps the game.
 */
#include "tests/window/MainSceneWindowTest.h"

#include "platform/render/sdl/SdlWindow.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace testsupport {

void MainSceneWindowTest::SetUp() {
    WindowWorldTest::SetUp();
    // A skip in the base SetUp returns only from that function, so it is checked again here.
    if (IsSkipped()) return;
    EnterTheMainScene();
    Play(0.5);
    FindManagers();
}

void MainSceneWindowTest::Play(double seconds) {
    const double end = headless.clock().MonotonicSeconds() + seconds;
    // The clock ends the loop, not a frame count; zero seconds plays no frame.
    while (headless.clock().MonotonicSeconds() < end) {
        window->PollEvents([](const SDL_Event&) {});
        headless.Step(1.0 / 60.0);
    }
}

void MainSceneWindowTest::Tap(platform::Vector2 at) {
    world().input.Press(0, at);
    Play(0.1);
    world().input.Release(0);
    Play(tapSettle);
}

bool MainSceneWindowTest::PlayUntil(const std::function<bool()>& done, double seconds) {
    // Checked before each frame, so a condition already met plays none.
    for (double t = 0; t < seconds && !done(); t += 1.0 / 60.0) Play(1.0 / 60.0);
    return done();
}

void MainSceneWindowTest::Look(platform::Vector3 at) {
    camera->ChangeToMainCM();
    // Only x and y follow the point; the camera keeps its own z.
    camera->cameraMainCM->transform().SetPosition({at.x, at.y, camera->cameraMainCM->transform().GetPosition().z});
    Play(0.5);
}

platform::Vector2 MainSceneWindowTest::Middle(platform::GameObject& element) {
    const auto corners = platform::ui::RectTransform::Of(element).GetWorldCorners();
    const platform::ui::Canvas* canvas = element.GetComponentInParent<platform::ui::Canvas>();
    platform::Vector2 a, b;
    canvas->WorldToScreen(corners[0], a);
    canvas->WorldToScreen(corners[2], b);
    return (a + b) / 2;
}

} // namespace testsupport
