/*
 * Connects a headless test world to a null renderer, so that UI tests can lay out elements and
 * send touches without a window. Tests build a canvas first, hang rects and images under it, then
 * drive input; each touch helper queues an input change and then steps one frame, so the UI has
 * handled it when the helper returns. The renderer belongs to the fixture while the pipeline, a
 * service of the world, holds a pointer to it, which ties setup and teardown together.
 */
#pragma once

#include <string>

#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderPipeline.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/HeadlessWorld.h"

// A world drawn by a null renderer of the reference size (1080 x 1920 pixels) unless a
// test changes it, with helpers to build UI trees and to touch the screen.
class UiTest : public testsupport::WorldTest {
protected:
    UiTest() { Pipeline().SetRenderer(&renderer); }
    // The renderer is destroyed before the base class, so the pipeline has to let go of it here.
    // The screen size is static and outlives the fixture; it is put back so that the next test
    // doesn't inherit this one's.
    ~UiTest() override {
        Pipeline().SetRenderer(nullptr);
        platform::Screen::SetSize(540, 960);
    }

    platform::RenderPipeline& Pipeline() { return world().GetService<platform::RenderPipeline>(); }

    // Hands the renderer to the pipeline again after the resize, as the constructor did for the
    // first size. Call it before building elements whose layout depends on the screen.
    void SetScreen(float width, float height) {
        renderer.SetScreenSize({width, height});
        Pipeline().SetRenderer(&renderer);
    }

    // A root overlay canvas that takes raycasts.
    platform::ui::Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        platform::GameObject& o = headless.Create(name);
        auto& canvas = o.AddComponent<platform::ui::Canvas>();
        canvas.sortingOrder = sortingOrder;
        o.AddComponent<platform::ui::GraphicRaycaster>();
        return canvas;
    }

    // An element with a point anchor at the given place of its parent.
    platform::ui::RectTransform& MakeRect(const std::string& name, platform::Component& parent,
                                          platform::Vector2 anchoredPosition = {}, platform::Vector2 size = {100, 100},
                                          platform::Vector2 anchor = {0.5f, 0.5f},
                                          platform::Vector2 pivot = {0.5f, 0.5f}) {
        // Both anchors are the same point, so the size delta is the element's full size, whatever
        // the size of the parent.
        platform::GameObject& o = headless.Create(name, &parent.transform());
        auto& rt = platform::ui::RectTransform::Of(o);
        rt.SetAnchors(anchor, anchor);
        rt.SetPivot(pivot);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(anchoredPosition);
        return rt;
    }

    platform::ui::Image& MakeImage(const std::string& name, platform::Component& parent,
                                   platform::Vector2 anchoredPosition = {}, platform::Vector2 size = {100, 100}) {
        return MakeRect(name, parent, anchoredPosition, size).gameObject().AddComponent<platform::ui::Image>();
    }

    void Step() { headless.Step(); }
    void Press(platform::Vector2 at, int finger = 0) {
        world().input.Press(finger, at);
        Step();
    }
    void MoveTo(platform::Vector2 at, int finger = 0) {
        world().input.MoveTo(finger, at);
        Step();
    }
    void Release(int finger = 0) {
        world().input.Release(finger);
        Step();
    }
    // Press and release fall in two separate frames, both with finger 0.
    void Tap(platform::Vector2 at) {
        Press(at);
        Release();
    }

    platform::NullRenderer renderer{{1080, 1920}};
};
