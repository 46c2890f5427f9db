/*
 * Looks sprites up by place or by name, giving null when there is no match.
 */
#include "platform/ui/SpriteAsset.h"

namespace platform::ui {

std::shared_ptr<const Sprite> SpriteAsset::FindByIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= sprites.size()) return nullptr;
    return sprites[static_cast<std::size_t>(index)];
}

std::shared_ptr<const Sprite> SpriteAsset::FindByName(std::string_view name) const {
    // Empty entries are skipped, and the first of two equal names wins.
    for (const auto& s : sprites)
        if (s && s->Name() == name) return s;
    return nullptr;
}

}  // namespace platform::ui
