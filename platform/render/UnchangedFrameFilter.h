#pragma once

#include <string>
#include <vector>

#include "platform/render/Renderer.h"

namespace platform {

// A renderer in front of another that hands it a frame only when the frame differs from the last
// one it drew: the draw calls of a frame are kept, and at Present they are compared with the last
// drawn frame's. A game that stands still then costs no drawing. Textures, text measures and
// pixels go straight through. Every `redrawEvery`-th frame is drawn anyway, so that a window the
// system lost the pixels of (and did not say so) shows again soon.
class UnchangedFrameFilter : public Renderer {
public:
    explicit UnchangedFrameFilter(Renderer& inner, int redrawEvery = 60) : inner(inner), redrawEvery(redrawEvery) {}
    ~UnchangedFrameFilter() override;

    // The next frame is drawn whatever it holds (the window was uncovered, resized...).
    void Invalidate() { invalid = true; }
    // Frames drawn and frames left out, since the filter was made.
    long DrawnFrames() const { return drawn; }
    long SkippedFrames() const { return skipped; }

    Vector2 ScreenSize() const override { return inner.ScreenSize(); }
    TextureId CreateTexture(const Image& image) override;
    TextureId CreateGlyphTexture(const Glyph& glyph, int pixels) override;
    TextureId CreateRenderTarget(int width, int height) override;
    void DestroyTexture(TextureId id) override;
    Vector2 TextureSize(TextureId id) const override { return inner.TextureSize(id); }
    void SetRenderTarget(TextureId target) override { pending.push_back({.kind = Kind::Target, .id = target}); }

    void Clear(Color color) override { pending.push_back({.kind = Kind::Clear, .color = color}); }
    // A fill covers the pixels whose middles lie in it, so it is kept with its edges on whole pixels: the
    // same pixels, and a bar that shrinks by less than a pixel leaves the frame unchanged.
    void FillRect(const Rect& screen, Color color) override;
    void DrawTexture(TextureId id, const Rect& screen, Color tint, float rotation = 0) override {
        pending.push_back({.kind = Kind::Picture, .id = id, .screen = screen, .color = tint, .rotation = rotation});
    }
    void DrawTextureRegion(TextureId id, const Rect& source, const Rect& screen, Color tint) override {
        pending.push_back({.kind = Kind::Region, .id = id, .source = source, .screen = screen, .color = tint});
    }
    void DrawTextureMasked(TextureId id, const Rect& screen, Color tint, float rotation, TextureId mask,
                           const Rect& maskScreen) override {
        pending.push_back({.kind = Kind::Masked, .id = id, .source = maskScreen, .screen = screen, .color = tint,
                           .rotation = rotation, .mask = mask});
    }
    void DrawText(std::string_view utf8, const TextStyle& style, Vector2 topLeft, Color color) override {
        pending.push_back({.kind = Kind::Text,
                           .screen = {topLeft.x, topLeft.y, style.size, 0},
                           .color = color,
                           .text = std::string(utf8),
                           .font = style.font});
    }
    Vector2 MeasureText(std::string_view utf8, const TextStyle& style) override {
        return inner.MeasureText(utf8, style);
    }
    void PushClip(const Rect& screen) override { pending.push_back({.kind = Kind::Clip, .screen = screen}); }
    void PopClip() override { pending.push_back({.kind = Kind::Unclip}); }

    void Present() override;
    Image ReadPixels() override { return inner.ReadPixels(); }

private:
    enum class Kind { Target, Clear, Fill, Picture, Region, Masked, Text, Clip, Unclip };
    // One draw call; the fields its kind does not use stay at their defaults. Text keeps its top left
    // corner and size in screen.
    struct Call {
        Kind kind = Kind::Clear;
        TextureId id = NoTexture;
        Rect source{}, screen{};
        Color color{};
        float rotation = 0;
        TextureId mask = NoTexture;  // Masked: drawn through this, over source
        std::string text{}, font{};
        bool operator==(const Call&) const = default;
    };

    void Replay(const Call& c);

    Renderer& inner;
    int redrawEvery;
    std::vector<Call> pending, last;
    std::vector<TextureId> doomed;
    Vector2 lastSize;
    bool invalid = true;
    int sinceDrawn = 0;
    long drawn = 0, skipped = 0;
};

}  // namespace platform
