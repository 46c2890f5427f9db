#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include <SDL.h>
#include <SDL_ttf.h>

namespace platform {

// Pictures of single text lines in white, tinted when drawn, so one picture
// serves every colour. Lines left unused for a while are dropped: texts that
// change every frame (timers) must not pile up.
class SdlTextCache {
public:
    struct Line {
        SDL_Texture* texture;
        int width, height;
    };
    static constexpr std::uint64_t KeepFrames = 120;

    explicit SdlTextCache(SDL_Renderer* renderer) : renderer(renderer) {}
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // Nullptr for an empty line, or when the line cannot be drawn (logged).
    const Line* Get(TTF_Font* font, std::string_view text);
    void EndFrame();
    std::size_t Size() const { return lines.size(); }

private:
    struct Entry {
        Line line;
        std::uint64_t lastUsed;
    };
    SDL_Renderer* renderer;
    std::unordered_map<std::string, Entry> lines;
    std::uint64_t frame = 0;
};

} // namespace platform
