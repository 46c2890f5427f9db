/*
 * Stands in for a real renderer without drawing: it checks arguments, counts calls and, when
 * recording, logs them. Textures exist only as a size and a target flag under increasing ids.
 * Drawing, clearing and clipping act on the current target, where NoTexture means the screen.
 * Present closes the frame by moving its log and counts aside and starting fresh ones.
 */
#include "platform/render/NullRenderer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/render/TextLines.h"

namespace platform {

NullRenderer::NullRenderer(Vector2 screenSize) : screen(screenSize) {}

const NullRenderer::Texture& NullRenderer::Find(TextureId id, const char* what) const {
    auto it = textures.find(id);
    if (it == textures.end())
        throw std::runtime_error(std::string(what) + ": no texture " + std::to_string(id));
    return it->second;
}

TextureId NullRenderer::CreateTexture(const Image& image) {
    if (image.width <= 0 || image.height <= 0)
        throw std::runtime_error("CreateTexture: an empty image");
    textures.emplace(nextId, Texture{image.width, image.height, false});
    return nextId++;
}

// The glyph itself is ignored; the texture is recorded as a square of the given size.
TextureId NullRenderer::CreateGlyphTexture(const Glyph&, int pixels) {
    if (pixels <= 0) throw std::runtime_error("CreateGlyphTexture: an empty size");
    textures.emplace(nextId, Texture{pixels, pixels, false});
    return nextId++;
}

TextureId NullRenderer::CreateRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) throw std::runtime_error("CreateRenderTarget: an empty size");
    textures.emplace(nextId, Texture{width, height, true});
    return nextId++;
}

void NullRenderer::DestroyTexture(TextureId id) {
    if (id == NoTexture) return;
    Find(id, "DestroyTexture");
    // Falls back to the screen, because TargetBounds would throw on a target that no longer
    // exists.
    if (id == target) target = NoTexture;
    textures.erase(id);
    // The target's clips go with it, so none stay behind under a dead id.
    clips.Forget(id);
}

Vector2 NullRenderer::TextureSize(TextureId id) const {
    const Texture& t = Find(id, "TextureSize");
    return {static_cast<float>(t.width), static_cast<float>(t.height)};
}

// An unknown id answers false here, where TextureSize would throw.
bool NullRenderer::IsRenderTarget(TextureId id) const {
    auto it = textures.find(id);
    return it != textures.end() && it->second.target;
}

void NullRenderer::SetRenderTarget(TextureId id) {
    if (id != NoTexture && !Find(id, "SetRenderTarget").target)
        throw std::runtime_error("SetRenderTarget: texture " + std::to_string(id) + " is not a render target");
    // Setting the target that is already current is not counted as a switch.
    if (id != target) ++stats.targetSwitches;
    target = id;
}

void NullRenderer::Record(CallKind kind, TextureId texture, const Rect& rect, Color color, float rotation,
                          std::string_view text) {
    // The text is copied, so a recorded call does not depend on the caller's buffer.
    if (recording) calls.push_back({kind, texture, target, rect, color, rotation, std::string(text)});
}

void NullRenderer::Clear(Color color) {
    ++stats.clears;
    Record(CallKind::Clear, NoTexture, TargetBounds(), color);
}

void NullRenderer::FillRect(const Rect& rect, Color color) {
    ++stats.fillRects;
    Record(CallKind::FillRect, NoTexture, rect, color);
}

void NullRenderer::DrawTexture(TextureId id, const Rect& rect, Color tint, float rotation) {
    // Must precede the self-draw check: while drawing to the screen the target is also NoTexture,
    // and an empty id would throw instead of being skipped.
    if (id == NoTexture) return;
    if (id == target) throw std::runtime_error("DrawTexture: a target drawn into itself");
    Find(id, "DrawTexture");
    ++stats.textures;
    Record(CallKind::Texture, id, rect, tint, rotation);
}

// The source region is neither checked nor recorded; only the destination is.
void NullRenderer::DrawTextureRegion(TextureId id, const Rect&, const Rect& rect, Color tint) {
    if (id == NoTexture) return;
    if (id == target) throw std::runtime_error("DrawTextureRegion: a target drawn into itself");
    Find(id, "DrawTextureRegion");
    ++stats.textures;
    Record(CallKind::TextureRegion, id, rect, tint);
}

void NullRenderer::DrawText(std::string_view utf8, const TextStyle& style, Vector2 topLeft, Color color) {
    ++stats.texts;
    Vector2 size = MeasureText(utf8, style);
    Record(CallKind::Text, NoTexture, {topLeft.x, topLeft.y, size.x, size.y}, color, 0, utf8);
}

// An estimate from counts: two lines of 3 and 5 code points at size 10 measure 50 × GlyphWidth by
// 20 × LineHeight.
Vector2 NullRenderer::MeasureText(std::string_view utf8, const TextStyle& style) {
    std::size_t widest = 0, lines = 0;
    ForEachTextLine(utf8, [&](std::string_view line) {
        widest = std::max(widest, CodePointCount(line));
        ++lines;
    });
    return {static_cast<float>(widest) * style.size * GlyphWidth, static_cast<float>(lines) * style.size * LineHeight};
}

Rect NullRenderer::TargetBounds() const {
    Vector2 size = target == NoTexture ? screen : TextureSize(target);
    return {0, 0, size.x, size.y};
}

// With nothing pushed, the clip is the whole target.
Rect NullRenderer::CurrentClip() const {
    const Rect* top = clips.Top(target);
    return top ? *top : TargetBounds();
}

void NullRenderer::PushClip(const Rect& rect) { clips.Push(target, TargetBounds(), rect); }

void NullRenderer::PopClip() { clips.Pop(target); }

void NullRenderer::Present() {
    // The window backend shows the screen, whatever target was left set.
    SetRenderTarget(NoTexture);
    ++frames;
    // The swap hands the finished log over without copying, and clearing then discards the log of
    // the frame before. With recording off, the last log ends up empty.
    lastCalls.swap(calls);
    calls.clear();
    // Taken after the return to the screen, so that switch counts in the finished frame.
    lastStats = stats;
    stats = {};
}

} // namespace platform
