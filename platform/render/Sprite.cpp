/*
 * Holds either checked pixels or a checked glyph and turns them into a texture on request. The
 * constructors throw on unusable input, so a non-zero code point is enough to tell the two kinds
 * apart later.
 */
#include "platform/render/Sprite.h"

#include <stdexcept>

namespace platform {

Sprite::Sprite(std::string name_, Image image_, int index_)
    : name(std::move(name_)), image(std::move(image_)), index(index_) {
    // Four bytes per pixel: a 16 by 8 image needs exactly 512. The members are tested, as the
    // parameters have been moved from.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
        throw std::runtime_error("Sprite '" + name + "': the image is empty or its pixels do not match its size");
}

Sprite::Sprite(std::string name_, Glyph glyph_, int index_)
    : name(std::move(name_)), glyph(std::move(glyph_)), index(index_) {
    if (glyph.codePoint == 0 || glyph.face.empty())
        throw std::runtime_error("Sprite '" + name + "': a glyph needs a face and a code point");
}

Vector2 Sprite::Size() const {
    if (IsGlyph()) return {static_cast<float>(GlyphPixels), static_cast<float>(GlyphPixels)};
    return {static_cast<float>(image.width), static_cast<float>(image.height)};
}

TextureId Sprite::Texture(Renderer& renderer) const {
    return texture.Get(renderer, [this](Renderer& r) {
        return IsGlyph() ? r.CreateGlyphTexture(glyph, GlyphPixels) : r.CreateTexture(image);
    });
}

} // namespace platform
