/*
 * Plays one scripted session against a small scene built in code, and judges it by pixels read
 * from the window and by the camera's position. BuildScene lays out the rooms, popup and carousel;
 * PlayUntil then steps the world while the attached script feeds in taps, drags and wheel turns.
 * The test stops between scripted actions to look, so the script's times and the PlayUntil times
 * must be changed together. The pixel positions depend in the same way on the sizes and offsets in
 * BuildScene.
 */
#include <gtest/gtest.h>

#include "framework/camera/ManagerCamera.h"
#include "framework/events/GameEventBus.h"
#include "framework/hud/ManagerUI.h"
#include "framework/widgets/PanelCloser.h"
#include "framework/widgets/ScrollSwipeHandler.h"
#include "framework/widgets/UIAppearEffectScaleUp.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/sdl/SdlWindow.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/ButtonAction.h"
#include "scenes/CameraRig.h"
#include "scenes/UiKit.h"
#include "tests/support/ColorMatch.h"
#include "tests/window/WindowWorldTest.h"

using namespace platform;
using testsupport::Near;

namespace {

constexpr Color popupColor{0.20f, 0.60f, 0.90f, 1};
// The index is the page number the test checks for; the first three also colour the rooms.
constexpr Color cardColors[] = {{0.90f, 0.20f, 0.20f, 1}, {0.20f, 0.80f, 0.30f, 1}, {0.25f, 0.30f, 0.90f, 1}, {0.95f, 0.85f, 0.20f, 1}};
constexpr float cardWidth = 900;

// A popup that opens with its effect and closes through the disappearing one.
struct Popup : Component {
    Ref<UIAppearEffectBase> disappear;
    PanelCloser closer;
    void Close() {
        // Deactivation waits in a callback, since hiding the object at once would cut the
        // shrinking short. disappear must be set before this runs.
        closer.Close(*disappear, [this] { gameObject().SetActive(false); });
    }
};

// Makes the carousel's pages on its first frame, as the panels that own one do.
struct CarouselPages : Component {
    Ref<ScrollSwipeHandler> handler;
    Ref<ui::RectTransform> content;
    void OnFirstFrame() override { handler->InitializeSwipeHandler(*content, nullptr, 1, 0); }
};

// The main scene's camera rig over a few rooms, and a HUD with a popup, its button and a
// page-snapping carousel, played by a script in a real window.
class ShowcaseWindowTest : public testsupport::WindowWorldTest {
protected:
    void SetUp() override {
        WindowWorldTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked again
        // here.
        if (!IsSkipped()) BuildScene();
    }

    void BuildScene() {
        using namespace UiKit;
        headless.Create("Bus").AddComponent<GameEventBus>();
        camera = &CameraRig::Build({-8, -20, 16, 24}, {0, -3, -14}, {0, -3});
        // Rooms stand at x -5, 0 and 5 and are 4.5 wide, which leaves a gap of 0.5 between
        // neighbours.
        for (int i = 0; i < 3; ++i) {
            auto& room = headless.Create("Room");
            room.transform().localPosition = {-5.0f + 5.0f * static_cast<float>(i), -2, 0};
            auto& sprite = room.AddComponent<SpriteRenderer>();
            sprite.size = {4.5f, 3};
            sprite.color = cardColors[i];
        }

        auto& canvas = Canvas("Canvas_HUD");
        auto& root = canvas.transform();
        auto& open = Button("ButtonOpen", root, Anchor::Bottom(), {0, 80}, {500, 140}, "Open");
        open.gameObject().tag = "UI";

        auto& popupImage = Panel("Popup", root, Anchor::Centre(), {0, 0}, {700, 500}, popupColor);
        popupImage.gameObject().tag = "UI";
        auto& appear = popupImage.gameObject().AddComponent<UIAppearEffectScaleUp>();
        appear.m_target = &popupImage.gameObject();
        auto& disappear = popupImage.gameObject().AddComponent<UIAppearEffectScaleUp>();
        // Both effects sit on the same object, so this one must not start when the popup is
        // enabled; only Close plays it, from full size down to nothing.
        disappear.m_activateOnEnable = false;
        disappear.m_target = &popupImage.gameObject();
        disappear.m_startScale = {1, 1, 1};
        disappear.m_finalScale = {0, 0, 0};
        auto& popup = popupImage.gameObject().AddComponent<Popup>();
        popup.disappear = &disappear;
        auto& close = Button("ButtonClose", popupImage.transform(), Anchor::Bottom(), {0, 30}, {300, 110}, "Close");
        // The captured references name components in the scene, not locals, so the actions still
        // work after BuildScene has returned.
        close.gameObject().AddComponent<ButtonAction>().action = [&popup] { popup.Close(); };
        open.gameObject().AddComponent<ButtonAction>().action = [&popupImage] { popupImage.gameObject().SetActive(true); };
        popupImage.gameObject().SetActive(false);

        // The viewport's pivot is its top left corner, so the content's local x is its scroll position.
        auto& viewport = Panel("Carousel", root, {{0.5f, 1}, {0.5f, 1}, {0, 1}}, {-cardWidth / 2, -200}, {cardWidth, 300},
                               {0, 0, 0, 1});
        viewport.gameObject().tag = "UI";
        // The content is four cards wide and the viewport one, so the other three are clipped
        // away.
        viewport.gameObject().AddComponent<ui::RectMask2D>();
        auto& content = Element("Content", viewport.transform(), {{0, 1}, {0, 1}, {0, 1}}, {0, 0}, {4 * cardWidth, 300});
        for (int i = 0; i < 4; ++i)
            Panel("Card", content.transform(), {{0, 1}, {0, 1}, {0, 1}}, {cardWidth * static_cast<float>(i), 0}, {cardWidth, 300},
                  cardColors[i]);
        auto& scroll = viewport.gameObject().AddComponent<ui::ScrollRect>();
        scroll.content = &content;
        scroll.viewport = &ui::RectTransform::Of(viewport.gameObject());
        scroll.vertical = false;
        // With no drift after release, the resting place is left to the swipe handler's snap.
        scroll.inertia = false;
        scroll.movementType = ui::ScrollRect::MovementType::Clamped;
        // Its two references are filled in below, before any frame is stepped, because
        // OnFirstFrame dereferences both.
        auto& pages = viewport.gameObject().AddComponent<CarouselPages>();
        pages.handler = &viewport.gameObject().AddComponent<ScrollSwipeHandler>();
        pages.content = &content;

        headless.Create("UI").AddComponent<ManagerUI>();
        camera->raycasters = {canvas.gameObject().GetComponent<ui::GraphicRaycaster>()};
    }

    // Plays the script up to the given time, one 60th of a second a frame.
    void PlayUntil(double seconds) {
        // The time is absolute, not a duration: PlayUntil(1.2) after PlayUntil(0.4) plays 0.8 s,
        // about 48 frames.
        while (headless.clock().MonotonicSeconds() < seconds) {
            // Real window events are drained and dropped, so they don't mix with the script's.
            window->PollEvents([](const SDL_Event&) {});
            headless.Step(1.0 / 60.0);
        }
    }
    ManagerCamera* camera = nullptr;
};

TEST_F(ShowcaseWindowTest, APanelOpensAndClosesTheCarouselSnapsAndTheCameraPansAndZooms) {
    // Positions are pixels from the top left, at two canvas units a pixel. Open's centre lies 80 +
    // 140 / 2 = 150 units above the bottom edge, so y is 960 - 75 = 885.
    ScriptedInput script(ScriptedInput::Parse(R"(
        at 0.5 tap 270 885           # the Open button
        at 1.6 tap 270 562           # the popup's Close button
        at 2.6 drag 450 175 200 175 0.15   # a quick swipe to the left over the carousel
        at 3.6 drag 270 700 150 640 0.3    # a drag on the world pans the view
        at 4.2 wheel 1
        at 4.3 wheel 1
    )"));
    script.SetScreenSize({540, 960});
    // Kept in a named local, as a discarded Subscription would be destroyed before the first
    // frame.
    Subscription feed = script.Attach(world());

    PlayUntil(0.4);
    // Taken before the first tap, since the open popup covers this pixel.
    const Color worldBefore = PixelAt(270, 440);   // the middle room
    EXPECT_TRUE(Near(PixelAt(270, 175), cardColors[0])) << "the carousel starts on its first card";
    PlayUntil(1.2);
    Save("showcase-popup.png");
    EXPECT_TRUE(Near(PixelAt(270, 480), popupColor)) << "the popup is open after its effect";

    PlayUntil(2.4);
    EXPECT_FALSE(Near(PixelAt(270, 480), popupColor, 0.05f)) << "the popup closed through its effect";

    PlayUntil(3.4);
    Save("showcase-carousel.png");
    EXPECT_TRUE(Near(PixelAt(270, 175), cardColors[1])) << "the swipe snapped to the second card";

    // Read after the swipe and before the world drag at 3.6, so only the drag and the wheel count.
    const Vector3 cameraBefore = camera->cameraMainCM->transform().GetPosition();
    PlayUntil(5.0);
    Save("showcase-camera.png");
    const Vector3 cameraAfter = camera->cameraMainCM->transform().GetPosition();
    EXPECT_GT(cameraAfter.x, cameraBefore.x) << "dragging left moves the view right";
    EXPECT_GT(cameraAfter.z, cameraBefore.z) << "the wheel zooms in";
    EXPECT_FALSE(Near(PixelAt(270, 440), worldBefore, 0.02f)) << "the world on screen moved";
    EXPECT_TRUE(script.Finished());
}

} // namespace
