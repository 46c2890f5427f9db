#pragma once

#include <string>

#include "platform/render/OwnedTexture.h"
#include "platform/render/Renderer.h"

namespace platform {

// A named picture: pixels drawn by code, or one glyph of an icon font that the
// backend draws when the sprite is first shown. The texture is made on first use
// on each renderer that draws it. The index is the number rich text refers to
// ("<sprite=N>"), or -1 for sprites that text never shows.
class Sprite {
public:
    // The square a glyph is drawn in, in pixels: sharp up to the largest icon on screen.
    static constexpr int GlyphPixels = 128;

    Sprite(std::string name, Image image, int index = -1);
    Sprite(std::string name, Glyph glyph, int index = -1);

    const std::string& Name() const { return name; }
    int Index() const { return index; }
    bool IsGlyph() const { return glyph.codePoint != 0; }
    // The pixels of a drawn picture; empty for a glyph, whose pixels only its texture holds.
    const Image& GetImage() const { return image; }
    const Glyph& GetGlyph() const { return glyph; }
    // Pixel size of the picture.
    Vector2 Size() const;

    TextureId Texture(Renderer& renderer) const;

private:
    std::string name;
    Image image;
    Glyph glyph;
    int index;
    mutable OwnedTexture texture;
};

} // namespace platform
