#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include <SDL.h>

#include "platform/render/ClipStack.h"
#include "platform/render/Renderer.h"
#include "platform/render/sdl/SdlFonts.h"
#include "platform/render/sdl/SdlTextCache.h"

namespace platform {

class SdlWindow;

// The window backend: SDL_Renderer with alpha blending, render targets and
// SDL_ttf text. Reading frames back stalls the GPU, so presented frames are
// kept for ReadPixels only after SetKeepFrames(true).
class SdlRenderer : public Renderer {
public:
    struct Options {
        bool vsync = true;
        std::string fontFolder = SdlFonts::DefaultFolder;
    };

    SdlRenderer(SdlWindow& window, const Options& options);
    explicit SdlRenderer(SdlWindow& window) : SdlRenderer(window, Options{}) {}
    ~SdlRenderer() override;

    void SetKeepFrames(bool keep) {
        keepFrames = keep;
        if (!keep) lastFrame = {};
    }

    Vector2 ScreenSize() const override;
    TextureId CreateTexture(const Image& image) override;
    TextureId CreateGlyphTexture(const Glyph& glyph, int pixels) override;
    TextureId CreateRenderTarget(int width, int height) override;
    void DestroyTexture(TextureId id) override;
    Vector2 TextureSize(TextureId id) const override;
    void SetRenderTarget(TextureId target) override;

    void Clear(Color color) override;
    void FillRect(const Rect& rect, Color color) override;
    void DrawTexture(TextureId id, const Rect& rect, Color tint, float rotation = 0) override;
    void DrawTextureRegion(TextureId id, const Rect& source, const Rect& rect, Color tint) override;
    // Drawn into a scratch target of the mask's size, whose pixels the mask's alpha then scales.
    void DrawTextureMasked(TextureId id, const Rect& rect, Color tint, float rotation, TextureId mask,
                           const Rect& maskScreen) override;
    void DrawText(std::string_view utf8, const TextStyle& style, Vector2 topLeft, Color color) override;
    Vector2 MeasureText(std::string_view utf8, const TextStyle& style) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;

    void Present() override;
    Image ReadPixels() override { return lastFrame; }

private:
    struct Texture {
        SDL_Texture* texture;
        int width, height;
        bool target;
    };
    TextureId Add(SDL_Texture* texture, int width, int height, bool target);
    const Texture* Find(TextureId id) const;
    // Tints a texture for one draw; false when nothing would show.
    bool Prepare(const Texture& t, Color tint);
    Rect TargetBounds() const;
    void ApplyClip();

    struct Destroy {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };
    std::unique_ptr<SDL_Renderer, Destroy> handle;   // first, so that it goes last
    SdlFonts fonts;
    SdlTextCache text;
    std::unordered_map<TextureId, Texture> textures;
    TextureId nextId = 1;
    TextureId target = NoTexture;
    ClipStack clips;
    bool clippedAway = false;   // the clip in force is empty
    SDL_BlendMode premultiplied;
    SDL_BlendMode alphaMask;   // keeps the target's pixels times the source's alpha
    SDL_Texture* scratch = nullptr;
    int scratchWidth = 0, scratchHeight = 0;
    bool keepFrames = false;
    Image lastFrame;
};

} // namespace platform
