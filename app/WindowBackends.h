#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/Subscription.h"
#include "platform/input/sdl/SdlInputSource.h"
#include "platform/render/UnchangedFrameFilter.h"
#include "platform/render/sdl/SdlRenderer.h"
#include "platform/render/sdl/SdlWindow.h"

namespace platform {
class World;
}

// The window, its renderer, its input and the sound card, joined to one world.
// Made before the world and destroyed after it.
class WindowBackends {
public:
    // Fails with platform::NoDisplayError when there is no display. keepFrames keeps every frame for a
    // screenshot at any time (the last one); without it a screenshot waits for the next drawn frame.
    WindowBackends(bool vsync, bool keepFrames);

    void Attach(platform::World& world);
    void Detach(platform::World& world);
    // Takes the window's events: input, focus, resize, close.
    void PollEvents();
    // A drawn frame as PNG, once WriteScreenshots sees one: the last one with keepFrames, else the next;
    // asked for before the first frame is drawn, the first one.
    void Screenshot(const std::string& path);
    // A message box over the window that waits for the player.
    void ShowError(const std::string& title, const std::string& text);
    // Writes the screenshots that waited for a drawn frame, when there is one; call after each step.
    void WriteScreenshots();
    bool ScreenshotsWaiting() const { return !waiting.empty(); }

private:
    // Characters per line of a message box: its font stays inside the narrowest window.
    static constexpr std::size_t MessageWidth = 60;

    platform::SdlWindow window;
    platform::SdlRenderer renderer;
    // The world draws through it, so that a frame like the last one is not drawn again.
    platform::UnchangedFrameFilter frames{renderer};
    bool keepFrames;
    std::optional<platform::SdlInputSource> input;
    platform::Subscription focus;
    std::vector<std::string> waiting;
};
