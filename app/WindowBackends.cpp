#include "app/WindowBackends.h"

#include <memory>

#include <SDL.h>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/sdl/SdlAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/TextLines.h"

WindowBackends::WindowBackends(bool vsync, bool keepFrames)
    : renderer(window, platform::SdlRenderer::Options{.vsync = vsync}), keepFrames(keepFrames) {
    renderer.SetKeepFrames(keepFrames);
}

void WindowBackends::Attach(platform::World& world) {
    world.GetService<platform::RenderPipeline>().SetRenderer(&frames);
    input.emplace(world.input, window.Size());
    focus = input->FocusChanged.Subscribe([&world](bool hasFocus) { world.SendFocus(hasFocus); });
    window.SetOnClose([&world] { world.RequestQuit(); });
    try {
        world.GetService<platform::AudioSystem>().SetBackend(std::make_unique<platform::SdlAudioBackend>());
    } catch (const std::exception& e) {
        // No sound card is no reason not to play.
        platform::Log::Error(std::string("No sound: ") + e.what());
    }
}

void WindowBackends::Detach(platform::World& world) {
    world.GetService<platform::RenderPipeline>().SetRenderer(nullptr);
    window.SetOnClose(nullptr);
    focus.Reset();
    input.reset();
}

void WindowBackends::PollEvents() {
    window.PollEvents([this](const SDL_Event& e) {
        // The system may have lost what the window showed: the next frame is drawn in full.
        if (e.type == SDL_WINDOWEVENT) frames.Invalidate();
        if (input) input->Handle(e);
    });
}

void WindowBackends::Screenshot(const std::string& path) {
    waiting.push_back(path);
    if (!keepFrames) {
        // Reading every frame back is dear: only the frame drawn next is kept, and drawn for sure.
        renderer.SetKeepFrames(true);
        frames.Invalidate();
    }
    WriteScreenshots();
}

void WindowBackends::WriteScreenshots() {
    if (waiting.empty()) return;
    const platform::Image frame = renderer.ReadPixels();
    if (frame.width == 0 || frame.height == 0) return;
    for (const std::string& path : waiting) frame.SavePng(path);
    waiting.clear();
    if (!keepFrames) renderer.SetKeepFrames(false);
}

void WindowBackends::ShowError(const std::string& title, const std::string& text) {
    // The system's box does not wrap its text: one long line would run off both sides of the window.
    const std::string lines = platform::WrapText(text, MessageWidth);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), window.Handle()) != 0)
        platform::Log::Error(std::string("The message could not be shown: ") + SDL_GetError());
}
