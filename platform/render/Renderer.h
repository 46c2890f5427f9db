#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector.h"

namespace platform {

// Pixels in memory, 8-bit RGBA rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Color PixelAt(int x, int y) const;
    void SavePng(const std::string& path) const;
};

using TextureId = int;            // 0 is "no texture"
constexpr TextureId NoTexture = 0;

struct TextStyle {
    std::string font = "DejaVuSans";   // a DejaVu face by name: DejaVuSans, DejaVuSans-Bold, ...
    float size = 16;                    // pixels
};

// One glyph of an icon font as a picture: drawn in its colour, centred in a square.
struct Glyph {
    std::string face;       // a font face the backend knows (see TextStyle)
    char32_t codePoint = 0;
    Color color = Color::White();
};

// What every backend draws with. Coordinates are screen pixels: origin top left,
// y down. Drawing goes to the window, or to the render target that is set.
class Renderer {
public:
    Renderer() = default;
    virtual ~Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Expires with the renderer, so that textures cached elsewhere know whether
    // they may still be used or destroyed (see OwnedTexture).
    std::weak_ptr<Renderer* const> Life() const { return life; }

    virtual Vector2 ScreenSize() const = 0;

    virtual TextureId CreateTexture(const Image& image) = 0;
    // A square texture of the glyph, pixels wide; a glyph the face lacks leaves it clear.
    virtual TextureId CreateGlyphTexture(const Glyph& glyph, int pixels) = 0;
    virtual TextureId CreateRenderTarget(int width, int height) = 0;
    virtual void DestroyTexture(TextureId id) = 0;
    virtual Vector2 TextureSize(TextureId id) const = 0;
    // NoTexture draws to the screen again.
    virtual void SetRenderTarget(TextureId target) = 0;

    virtual void Clear(Color color) = 0;
    virtual void FillRect(const Rect& screen, Color color) = 0;
    // Rotation in degrees about the destination's centre, counter-clockwise on screen.
    virtual void DrawTexture(TextureId id, const Rect& screen, Color tint, float rotation = 0) = 0;
    virtual void DrawTextureRegion(TextureId id, const Rect& source, const Rect& screen, Color tint) = 0;
    // The texture only where the mask, stretched over maskScreen, is opaque: the mask's alpha
    // multiplies the texture's. This default keeps it inside maskScreen's rectangle.
    virtual void DrawTextureMasked(TextureId id, const Rect& screen, Color tint, float rotation, TextureId mask,
                                   const Rect& maskScreen) {
        (void)mask;
        PushClip(maskScreen);
        DrawTexture(id, screen, tint, rotation);
        PopClip();
    }
    virtual void DrawText(std::string_view utf8, const TextStyle& style, Vector2 topLeft, Color color) = 0;
    virtual Vector2 MeasureText(std::string_view utf8, const TextStyle& style) = 0;
    // Limits drawing to a screen rectangle until PopClip (scroll views).
    virtual void PushClip(const Rect& screen) = 0;
    virtual void PopClip() = 0;

    // Shows the frame (the window backend) and keeps it for ReadPixels.
    virtual void Present() = 0;
    // The last presented frame; an empty image where the backend has no pixels.
    virtual Image ReadPixels() = 0;

private:
    std::shared_ptr<Renderer* const> life = std::make_shared<Renderer* const>(this);
};

// Something drawn after the world, in ascending order (canvases).
class DrawLayer {
public:
    virtual ~DrawLayer() = default;
    virtual int DrawOrder() const = 0;
    virtual void Draw(Renderer& renderer) = 0;
};

} // namespace platform
