#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/events/Subscription.h"
#include "platform/input/sdl/SdlInputSource.h"
#include "platform/render/sdl/SdlRenderer.h"
#include "platform/render/sdl/SdlWindow.h"

namespace platform {
class World;
}

// The window, its renderer, its input and the sound card, joined to one world.
// Made before the world and destroyed after it.
class WindowBackends {
public:
    // Fails with platform::NoDisplayError when there is no display.
    WindowBackends(bool vsync, bool keepFrames);

    void Attach(platform::World& world);
    void Detach(platform::World& world);
    // Takes the window's events: input, focus, resize, close.
    void PollEvents();
    // The last presented frame as PNG; asked for before the first frame is drawn, the first one,
    // once WriteScreenshots sees it.
    void Screenshot(const std::string& path);
    // A message box over the window that waits for the player.
    void ShowError(const std::string& title, const std::string& text);
    // Writes the screenshots that waited for a drawn frame, when there is one; call after each step.
    void WriteScreenshots();
    bool ScreenshotsWaiting() const { return !waiting.empty(); }

private:
    platform::SdlWindow window;
    platform::SdlRenderer renderer;
    std::optional<platform::SdlInputSource> input;
    platform::Subscription focus;
    std::vector<std::string> waiting;
};
