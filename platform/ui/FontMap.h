#pragma once

#include <map>
#include <string>

namespace platform {
class World;
}

namespace platform::ui {

// Which DejaVu face draws a font name. Texts and their markup name the fonts of the
// design; each is shown in the face it is mapped to, a DejaVu name stands for itself,
// and any other name falls back to the default face.
class FontMap {
public:
    static constexpr const char* DefaultFace = "DejaVuSans";

    explicit FontMap(World&) {}
    // The map of the running world.
    static FontMap& Get();

    void Alias(std::string name, std::string face);
    std::string Resolve(const std::string& name) const;

private:
    std::map<std::string, std::string, std::less<>> aliases;
};

}  // namespace platform::ui
