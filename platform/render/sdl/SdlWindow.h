#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include <SDL.h>

#include "platform/math/Vector.h"

namespace platform {

// Opening a window failed because there is no display to open it on.
class NoDisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The game's window: resizable, portrait by default. Owns SDL's video subsystem
// for as long as it lives.
class SdlWindow {
public:
    struct Options {
        std::string title = "Shelter";
        int width = 540;
        int height = 960;
    };

    // Fails with NoDisplayError when no display can be reached, std::runtime_error otherwise.
    explicit SdlWindow(const Options& options);
    SdlWindow() : SdlWindow(Options{}) {}
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Handle() const { return window; }
    Vector2 Size() const;

    // Runs when the user closes the window; the app decides what closing means.
    void SetOnClose(std::function<void()> handler) { onClose = std::move(handler); }
    // Takes every pending event: a resize updates the screen size, a close runs the
    // close handler, and every event is then given to handler (input sources).
    void PollEvents(const std::function<void(const SDL_Event&)>& handler);

private:
    SDL_Window* window = nullptr;
    std::function<void()> onClose;
};

} // namespace platform
