/*
 * Opens TrueType fonts on demand and hands out one handle per face and rounded size, with the
 * default face standing in for those that fail. Get looks in its cache first, then lets Open try
 * the folders in order. The handles belong to this object and stay open until its destructor.
 */
#include "platform/render/sdl/SdlFonts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/Log.h"

namespace platform {

namespace {

// Face names become file names, so only plain names are looked up.
bool PlainName(const std::string& face) {
    return !face.empty() && std::all_of(face.begin(), face.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

} // namespace

SdlFonts::SdlFonts(std::string folder_) : folder(std::move(folder_)) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("Cannot start the font renderer: ") + TTF_GetError());
}

SdlFonts::~SdlFonts() {
    // Fonts close before SDL_ttf shuts down. The list is opened, since the map can hold one handle
    // under several keys.
    for (TTF_Font* font : opened) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* SdlFonts::Get(const std::string& face, float size) {
    int pixels = std::clamp(static_cast<int>(std::lround(size)), 1, 1024);
    auto key = std::make_pair(face, pixels);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;

    // A face that failed at one size is not tried on disk again at another.
    TTF_Font* font = PlainName(face) && !missing.contains(face) ? Open(face, pixels) : nullptr;
    if (font) {
        opened.push_back(font);
    } else {
        // The default face has to throw here, or the fallback below would call itself without end.
        if (face == DefaultFace)
            throw std::runtime_error("Cannot open the font " + folder + "/" + DefaultFace + ".ttf: " + TTF_GetError());
        if (missing.insert(face).second) Log::Error("Font '" + face + "' is not available; using " + DefaultFace + ".");
        font = Get(DefaultFace, static_cast<float>(pixels));
    }
    fonts.emplace(std::move(key), font);
    return font;
}

TTF_Font* SdlFonts::Open(const std::string& face, int size) {
    for (const std::string& in : {folder, std::string(IconFolder)})
        if (TTF_Font* font = TTF_OpenFont((in + "/" + face + ".ttf").c_str(), size)) return font;
    return nullptr;
}

} // namespace platform
