#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <SDL_ttf.h>

namespace platform {

// Fonts by face name and pixel size. A face name is a file name in the font
// folder, or else in the icon font's folder, without ".ttf" (DejaVuSans,
// DejaVuSans-Bold, materialdesignicons-webfont, ...); an unknown face is logged
// once and drawn with the default face. Owns SDL_ttf's initialisation.
class SdlFonts {
public:
    static constexpr const char* DefaultFolder = "/usr/share/fonts/truetype/dejavu";
    static constexpr const char* DefaultFace = "DejaVuSans";
    static constexpr const char* IconFolder = "/usr/share/fonts/truetype/materialdesignicons-webfont";

    explicit SdlFonts(std::string folder = DefaultFolder);
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // Sizes are rounded to whole pixels and kept within what a screen can show.
    // Fails when not even the default face can be opened.
    TTF_Font* Get(const std::string& face, float size);

private:
    TTF_Font* Open(const std::string& face, int size);

    std::string folder;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;   // unknown faces share the default's
    std::vector<TTF_Font*> opened;
    std::set<std::string> missing;
};

} // namespace platform
