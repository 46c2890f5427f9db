#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/render/Renderer.h"
#include "platform/render/sdl/SdlRenderer.h"
#include "platform/render/sdl/SdlWindow.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/XvfbDisplay.h"

namespace testsupport {

// A world on the manual clock drawn into a real window on a private Xvfb display (one
// per test suite). Skips when Xvfb is not installed.
class WindowWorldTest : public WorldTest {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    platform::Image Frame() { return renderer->ReadPixels(); }
    platform::Color PixelAt(int x, int y) { return Frame().PixelAt(x, y); }
    // Saves the last frame under the build folder's test-output/window/.
    void Save(const std::string& name);
    static std::string OutputPath(const std::string& name);

    std::optional<platform::SdlWindow> window;
    std::optional<platform::SdlRenderer> renderer;   // after the window, so that it goes first

private:
    static inline std::unique_ptr<XvfbDisplay> display;
};

} // namespace testsupport
