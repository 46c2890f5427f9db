/*
 * Resolves a font name by trying the aliases first, so that even a DejaVu name can be redirected,
 * then the DejaVu prefix, then the default face.
 */
#include "platform/ui/FontMap.h"

#include "platform/core/World.h"

namespace platform::ui {

FontMap& FontMap::Get() { return World::Get().GetService<FontMap>(); }

void FontMap::Alias(std::string name, std::string face) { aliases[std::move(name)] = std::move(face); }

std::string FontMap::Resolve(const std::string& name) const {
    if (auto it = aliases.find(name); it != aliases.end()) return it->second;
    if (name.starts_with("DejaVu")) return name;
    return DefaultFace;
}

}  // namespace platform::ui
