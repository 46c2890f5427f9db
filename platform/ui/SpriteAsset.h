#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"

namespace platform::ui {

// The inline sprites of a text, numbered by their place in the list: "<sprite=1>" is
// the second. Texts without one look sprites up in the world's sprite library.
class SpriteAsset {
public:
    explicit SpriteAsset(std::vector<std::shared_ptr<const Sprite>> sprites) : sprites(std::move(sprites)) {}

    std::shared_ptr<const Sprite> FindByIndex(int index) const;
    std::shared_ptr<const Sprite> FindByName(std::string_view name) const;

private:
    std::vector<std::shared_ptr<const Sprite>> sprites;
};

}  // namespace platform::ui
