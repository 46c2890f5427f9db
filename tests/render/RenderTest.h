/*
 * Connects a recording null renderer to the world's render pipeline for each test and disconnects
 * it afterwards, so tests can step the world and read the calls.
 */
#pragma once

#include "platform/core/Screen.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderPipeline.h"
#include "tests/support/HeadlessWorld.h"

namespace rendertest {

// A world drawing with the null backend; the global screen size is put back afterwards.
class RenderTest : public testsupport::WorldTest {
protected:
    // The members read the screen size before the body connects the renderer, which may change it.
    RenderTest() : savedWidth(platform::Screen::Width()), savedHeight(platform::Screen::Height()) {
        pipeline().SetRenderer(&renderer);
    }
    // The renderer is a member and is destroyed before the base class's world, so the pipeline has
    // to let go of it first.
    ~RenderTest() override {
        pipeline().SetRenderer(nullptr);
        platform::Screen::SetSize(savedWidth, savedHeight);
    }

    platform::RenderPipeline& pipeline() { return world().GetService<platform::RenderPipeline>(); }
    // Setting the same renderer again makes the pipeline take over the new size at once, without
    // waiting for a frame.
    void UseScreen(float width, float height) {
        renderer.SetScreenSize({width, height});
        pipeline().SetRenderer(&renderer);
    }

    platform::NullRenderer renderer;

private:
    int savedWidth, savedHeight;
};

} // namespace rendertest
