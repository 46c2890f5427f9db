/*
 * Compares each frame's list of calls with the last one drawn and hands it to the inner renderer
 * only when something differs or a redraw is due. Present decides: it either drops the list, or
 * replays it in order, presents, destroys the doomed textures and keeps the list for the next
 * comparison.
 */
#include "platform/render/UnchangedFrameFilter.h"

#include <cmath>

namespace platform {

// Textures doomed since the last drawn frame would otherwise stay behind in the inner renderer.
UnchangedFrameFilter::~UnchangedFrameFilter() {
    for (TextureId id : doomed) inner.DestroyTexture(id);
}

// Made and destroyed textures change what a frame's ids stand for: the next frame is drawn.
TextureId UnchangedFrameFilter::CreateTexture(const Image& image) {
    invalid = true;
    return inner.CreateTexture(image);
}

TextureId UnchangedFrameFilter::CreateGlyphTexture(const Glyph& glyph, int pixels) {
    invalid = true;
    return inner.CreateGlyphTexture(glyph, pixels);
}

TextureId UnchangedFrameFilter::CreateRenderTarget(int width, int height) {
    invalid = true;
    return inner.CreateRenderTarget(width, height);
}

// Kept until the frame is handed on, as the frame's calls before may still use it.
void UnchangedFrameFilter::DestroyTexture(TextureId id) {
    invalid = true;
    doomed.push_back(id);
}

void UnchangedFrameFilter::FillRect(const Rect& screen, Color color) {
    // Edges are rounded, not the width, so quads sharing an edge still meet: x 10.4 and width 5.3
    // span 10 to 16. Movement that rounds away also leaves the frame equal.
    const float x0 = std::round(screen.x), y0 = std::round(screen.y);
    const float x1 = std::round(screen.XMax()), y1 = std::round(screen.YMax());
    pending.push_back({.kind = Kind::Fill, .screen = {x0, y0, x1 - x0, y1 - y0}, .color = color});
}

void UnchangedFrameFilter::Present() {
    const Vector2 size = inner.ScreenSize();
    // The counter rises only when the tests before it pass, and the costly list comparison comes
    // last. With redrawEvery at 3, two equal frames are skipped and the third is drawn.
    if (!invalid && size == lastSize && ++sinceDrawn < redrawEvery && pending == last) {
        pending.clear();
        ++skipped;
        return;
    }
    for (const Call& call : pending) Replay(call);
    inner.Present();
    for (TextureId id : doomed) inner.DestroyTexture(id);
    doomed.clear();
    // Swapping leaves the old list's memory to the next frame.
    last.swap(pending);
    pending.clear();
    lastSize = size;
    invalid = false;
    sinceDrawn = 0;
    ++drawn;
}

void UnchangedFrameFilter::Replay(const Call& c) {
    switch (c.kind) {
        case Kind::Target:
            inner.SetRenderTarget(c.id);
            return;
        case Kind::Clear:
            inner.Clear(c.color);
            return;
        case Kind::Fill:
            inner.FillRect(c.screen, c.color);
            return;
        case Kind::Picture:
            inner.DrawTexture(c.id, c.screen, c.color, c.rotation);
            return;
        case Kind::Region:
            inner.DrawTextureRegion(c.id, c.source, c.screen, c.color);
            return;
        case Kind::Masked:
            // For a masked picture, source carries the mask's screen rectangle.
            inner.DrawTextureMasked(c.id, c.screen, c.color, c.rotation, c.mask, c.source);
            return;
        case Kind::Text:
            // Text has no rectangle: the width of screen carries the font size.
            inner.DrawText(c.text, TextStyle{c.font, c.screen.width}, {c.screen.x, c.screen.y}, c.color);
            return;
        case Kind::Clip:
            inner.PushClip(c.screen);
            return;
        case Kind::Unclip:
            inner.PopClip();
            return;
    }
}

}  // namespace platform
