/*
 * Registers sprites in two maps that share ownership of them: one by name for all, one by index
 * for those that have one. Both Add overloads build the sprite and leave the checks and the
 * insertion to Keep. A failed lookup gives null, except in Require, which throws.
 */
#include "platform/render/SpriteLibrary.h"

#include <stdexcept>

#include "platform/core/World.h"

namespace platform {

SpriteLibrary& SpriteLibrary::Get() { return World::Get().GetService<SpriteLibrary>(); }

std::shared_ptr<const Sprite> SpriteLibrary::Add(std::string name, Image image, std::optional<int> index) {
    // Without an index the sprite stores -1, but Keep still sees the empty optional and makes no
    // byIndex entry. An explicit -1 is refused.
    return Keep(std::make_shared<const Sprite>(std::move(name), std::move(image), index.value_or(-1)), index);
}

std::shared_ptr<const Sprite> SpriteLibrary::Add(std::string name, Glyph glyph, std::optional<int> index) {
    return Keep(std::make_shared<const Sprite>(std::move(name), std::move(glyph), index.value_or(-1)), index);
}

std::shared_ptr<const Sprite> SpriteLibrary::Keep(std::shared_ptr<const Sprite> sprite, std::optional<int> index) {
    const std::string& name = sprite->Name();
    // Both checks come before the first insertion, so a refused sprite leaves the two maps as they
    // were.
    if (byName.contains(name)) throw std::runtime_error("A sprite named '" + name + "' exists already.");
    if (index && (*index < 0 || byIndex.contains(*index)))
        throw std::runtime_error("Sprite '" + name + "': index " + std::to_string(*index) + " is negative or taken.");
    byName.emplace(name, sprite);
    if (index) byIndex.emplace(*index, sprite);
    return sprite;
}

std::shared_ptr<const Sprite> SpriteLibrary::Find(std::string_view name) const {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

std::shared_ptr<const Sprite> SpriteLibrary::Require(std::string_view name) const {
    if (auto sprite = Find(name)) return sprite;
    throw std::runtime_error("No sprite named '" + std::string(name) + "'.");
}

std::shared_ptr<const Sprite> SpriteLibrary::FindByIndex(int index) const {
    auto it = byIndex.find(index);
    return it == byIndex.end() ? nullptr : it->second;
}

} // namespace platform
