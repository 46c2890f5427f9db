#pragma once

#include <string>

#include "platform/render/OwnedTexture.h"
#include "platform/render/Renderer.h"

namespace platform {

// A named picture drawn by code. Its pixels stay in memory; the texture is made
// on first use on each renderer that draws it. The index is the number rich
// text refers to ("<sprite=N>"), or -1 for sprites that text never shows.
class Sprite {
public:
    Sprite(std::string name, Image image, int index = -1);

    const std::string& Name() const { return name; }
    int Index() const { return index; }
    const Image& GetImage() const { return image; }
    // Pixel size of the picture.
    Vector2 Size() const { return {static_cast<float>(image.width), static_cast<float>(image.height)}; }

    TextureId Texture(Renderer& renderer) const;

private:
    std::string name;
    Image image;
    int index;
    mutable OwnedTexture texture;
};

} // namespace platform
