#include "platform/render/Sprite.h"

#include <stdexcept>

namespace platform {

Sprite::Sprite(std::string name_, Image image_, int index_)
    : name(std::move(name_)), image(std::move(image_)), index(index_) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
        throw std::runtime_error("Sprite '" + name + "': the image is empty or its pixels do not match its size");
}

TextureId Sprite::Texture(Renderer& renderer) const {
    return texture.Get(renderer, [this](Renderer& r) { return r.CreateTexture(image); });
}

} // namespace platform
