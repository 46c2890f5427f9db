#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/Sprite.h"

namespace platform {

class World;

// The world's sprites by name (and by index, for rich text). The game's art is
// drawn by code at start-up and added here.
class SpriteLibrary {
public:
    explicit SpriteLibrary(World&) {}
    // The library of the running world.
    static SpriteLibrary& Get();

    // Fails when the name, or the index, is taken already.
    std::shared_ptr<const Sprite> Add(std::string name, Image image, std::optional<int> index = std::nullopt);
    std::shared_ptr<const Sprite> Add(std::string name, Glyph glyph, std::optional<int> index = std::nullopt);
    std::shared_ptr<const Sprite> Find(std::string_view name) const;
    // Like Find, but a missing sprite fails with its name.
    std::shared_ptr<const Sprite> Require(std::string_view name) const;
    std::shared_ptr<const Sprite> FindByIndex(int index) const;
    std::size_t Count() const { return byName.size(); }

private:
    std::shared_ptr<const Sprite> Keep(std::shared_ptr<const Sprite> sprite, std::optional<int> index);

    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> byName;
    std::map<int, std::shared_ptr<const Sprite>> byIndex;
};

} // namespace platform
