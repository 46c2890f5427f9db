/*
 * Opens a window on SDL's video subsystem and keeps Screen in step with its size. The constructor
 * undoes its own subsystem start before throwing, and the destructor releases what a completed
 * constructor took. PollEvents then carries SDL's queue to the close handler and the caller's
 * handler.
 */
#include "platform/render/sdl/SdlWindow.h"

#include "platform/core/Screen.h"

namespace platform {

namespace {

std::string NoDisplayMessage(const char* detail) {
    return std::string("Cannot open the game window: no display is available (") + detail +
           "). Run with --headless to play without a window.";
}

} // namespace

SdlWindow::SdlWindow(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoDisplayError(NoDisplayMessage(SDL_GetError()));
    // Without a display SDL falls back to drivers that show nothing; only take those when asked for.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        // A constructor that throws gets no destructor call, so the subsystem must be released by
        // hand here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw NoDisplayError(NoDisplayMessage("DISPLAY is not set"));
    }
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, SDL_WINDOW_RESIZABLE);
    if (!window) {
        // Copied before SDL_QuitSubSystem, since later SDL calls may change the error text.
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot open the game window: " + error);
    }
    Screen::SetSize(options.width, options.height);
}

SdlWindow::~SdlWindow() {
    // The window goes first, as it depends on the subsystem.
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vector2 SdlWindow::Size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlWindow::PollEvents(const std::function<void(const SDL_Event&)>& handler) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Screen is updated before the handler runs, so input code sees the new size.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            Screen::SetSize(event.window.data1, event.window.data2);
        if (event.type == SDL_QUIT && onClose) onClose();
        if (handler) handler(event);
    }
}

} // namespace platform
