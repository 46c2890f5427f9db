/*
 * Ties a test's world to an SDL window and renderer on a virtual display that the whole suite
 * shares. SetUp hands the renderer to the world's render pipeline, and TearDown takes it back.
 */
#include "tests/window/WindowWorldTest.h"

#include <filesystem>

#include "platform/core/Screen.h"
#include "platform/render/RenderPipeline.h"

namespace testsupport {

void WindowWorldTest::SetUpTestSuite() { display = XvfbDisplay::ForSdl(); }

void WindowWorldTest::TearDownTestSuite() { display.reset(); }

void WindowWorldTest::SetUp() {
    if (!display) GTEST_SKIP() << "Xvfb is not installed";
    window.emplace();
    renderer.emplace(*window, platform::SdlRenderer::Options{.vsync = false});
    renderer->SetKeepFrames(true);
    world().GetService<platform::RenderPipeline>().SetRenderer(&*renderer);
}

void WindowWorldTest::TearDown() {
    // TearDown also runs after a skipped SetUp, when there is no renderer.
    if (!renderer) return;
    // The pipeline was given a plain pointer to this fixture's renderer, so it must let go before
    // the member is destroyed.
    world().GetService<platform::RenderPipeline>().SetRenderer(nullptr);
    platform::Screen::SetSize(540, 960);
}

void WindowWorldTest::Save(const std::string& name) { Frame().SavePng(OutputPath(name)); }

std::string WindowWorldTest::OutputPath(const std::string& name) {
    auto dir = std::filesystem::path(SHELTER_BINARY_DIR) / "test-output" / "window";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

} // namespace testsupport
