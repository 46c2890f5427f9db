#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/ClipStack.h"
#include "platform/render/Renderer.h"

namespace platform {

// The headless backend: no pixels, but it keeps textures, targets and clips
// honest and records what was drawn so tests and benchmarks can read it back.
// Drawing NoTexture draws nothing, as on the window; any other unknown id fails.
// Text is measured by a fixed metric: every code point is half the font size
// wide, a line is 1.2 times the font size high, '\n' starts a line.
class NullRenderer : public Renderer {
public:
    enum class CallKind { Clear, FillRect, Texture, TextureRegion, Text };

    struct DrawCall {
        CallKind kind;
        TextureId texture;   // the texture drawn, NoTexture for the others
        TextureId target;    // where it went, NoTexture for the screen
        Rect screen;         // destination; the whole target for Clear, top left only for Text
        Color color;
        float rotation;
        std::string text;
    };

    struct FrameStats {
        int clears = 0;
        int fillRects = 0;
        int textures = 0;   // DrawTexture and DrawTextureRegion
        int texts = 0;
        int targetSwitches = 0;

        int DrawCalls() const { return fillRects + textures + texts; }
    };

    explicit NullRenderer(Vector2 screenSize = {540, 960});

    void SetScreenSize(Vector2 size) { screen = size; }
    // Text width per code point and line height, as fractions of the font size.
    static constexpr float GlyphWidth = 0.5f;
    static constexpr float LineHeight = 1.2f;

    Vector2 ScreenSize() const override { return screen; }
    TextureId CreateTexture(const Image& image) override;
    // A texture of the size, as a window would make it.
    TextureId CreateGlyphTexture(const Glyph& glyph, int pixels) override;
    TextureId CreateRenderTarget(int width, int height) override;
    void DestroyTexture(TextureId id) override;
    Vector2 TextureSize(TextureId id) const override;
    void SetRenderTarget(TextureId target) override;

    void Clear(Color color) override;
    void FillRect(const Rect& rect, Color color) override;
    void DrawTexture(TextureId id, const Rect& rect, Color tint, float rotation = 0) override;
    void DrawTextureRegion(TextureId id, const Rect& source, const Rect& rect, Color tint) override;
    void DrawText(std::string_view utf8, const TextStyle& style, Vector2 topLeft, Color color) override;
    Vector2 MeasureText(std::string_view utf8, const TextStyle& style) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;

    void Present() override;
    Image ReadPixels() override { return {}; }

    // What has been drawn since the last Present, and what the last presented frame held.
    const std::vector<DrawCall>& Calls() const { return calls; }
    const FrameStats& Stats() const { return stats; }
    const std::vector<DrawCall>& LastFrameCalls() const { return lastCalls; }
    const FrameStats& LastFrameStats() const { return lastStats; }
    int FramesPresented() const { return frames; }

    // Whether calls are kept at all; benchmarks turn it off and read only the counts.
    void SetRecording(bool on) { recording = on; }

    TextureId RenderTarget() const { return target; }
    int LiveTextures() const { return static_cast<int>(textures.size()); }
    bool IsRenderTarget(TextureId id) const;
    // Clips are kept per target, as the window backend does.
    int ClipDepth() const { return clips.Depth(target); }
    // The clip in force on the current target, or the whole target when none is.
    Rect CurrentClip() const;

private:
    struct Texture {
        int width, height;
        bool target;
    };
    const Texture& Find(TextureId id, const char* what) const;
    Rect TargetBounds() const;
    void Record(CallKind kind, TextureId texture, const Rect& rect, Color color, float rotation = 0,
                std::string_view text = {});

    Vector2 screen;
    std::unordered_map<TextureId, Texture> textures;
    TextureId nextId = 1;
    TextureId target = NoTexture;
    ClipStack clips;
    std::vector<DrawCall> calls, lastCalls;
    FrameStats stats, lastStats;
    int frames = 0;
    bool recording = true;
};

} // namespace platform
