/*
 * Turns lines of text into white textures and keeps them, so that a line drawn again is not
 * rendered again. Get finds or makes the texture, and EndFrame counts frames and destroys those
 * long unused. A returned Line should therefore be used before the next EndFrame.
 */
#include "platform/render/sdl/SdlTextCache.h"

#include <cstring>

#include "platform/core/Log.h"

namespace platform {

SdlTextCache::~SdlTextCache() {
    for (auto& [key, entry] : lines) SDL_DestroyTexture(entry.line.texture);
}

const SdlTextCache::Line* SdlTextCache::Get(TTF_Font* font, std::string_view text) {
    if (text.empty()) return nullptr;
    // The pointer's bytes come first and have a fixed length, so different pairs of font and text
    // cannot share a key.
    std::string key(sizeof font, '\0');
    std::memcpy(key.data(), &font, sizeof font);
    key.append(text);
    if (auto it = lines.find(key); it != lines.end()) {
        it->second.lastUsed = frame;
        return &it->second.line;
    }

    std::string line(text);   // SDL_ttf wants a terminated string
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) {
        Log::Error("Cannot draw the text '" + line + "': " + TTF_GetError());
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    Line made{texture, surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!texture) {
        Log::Error("Cannot upload the text '" + line + "': " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return &lines.emplace(std::move(key), Entry{made, frame}).first->second.line;
}

void SdlTextCache::EndFrame() {
    ++frame;
    // Sweeps run at multiples of KeepFrames, so an idle entry can last almost twice that long:
    // were it 100, one last used at 101 would survive frame 200 and go at 300.
    if (frame % KeepFrames != 0) return;
    std::erase_if(lines, [this](auto& item) {
        if (frame - item.second.lastUsed < KeepFrames) return false;
        SDL_DestroyTexture(item.second.line.texture);
        return true;
    });
}

} // namespace platform
