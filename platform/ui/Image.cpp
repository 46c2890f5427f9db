/*
 * Draws a sprite, or a plain rectangle where there is none, and can test hits against the sprite's
 * alpha. Draw works on the screen rectangle from Placement and HitTest on the local one; both
 * narrow it through Fit when proportions are kept, so that hits follow the picture and not the
 * empty margins. Layout gets the sprite's size as the preferred size.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cstddef>

#include "platform/core/GameObject.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SoftMask.h"

namespace platform::ui {

namespace {
// The largest rectangle of the sprite's proportions centred in r.
Rect Fit(const Rect& r, Vector2 spriteSize) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float aspect = spriteSize.x / spriteSize.y;
    // A rectangle too wide for the sprite keeps its height: a square sprite in 300 by 100 becomes
    // 100 by 100, moved 100 to the right. Otherwise the width is kept and the height shrinks.
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        return {r.x + (r.width - w) / 2, r.y, w, r.height};
    }
    const float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) / 2, r.width, h};
}
}  // namespace

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform& rt = rectTransform();
    rt.SetSizeWithCurrentAnchors(Axis::Horizontal, sprite->Size().x);
    rt.SetSizeWithCurrentAnchors(Axis::Vertical, sprite->Size().y);
}

float Image::GetPreferredSize(Axis axis) const {
    // 0 is a real answer to layout, unlike a negative value, which would be passed over.
    if (!sprite) return 0;
    return axis == Axis::Horizontal ? sprite->Size().x : sprite->Size().y;
}

Rect Image::Covered() const {
    const Rect r = rectTransform().GetRect();
    return sprite && preserveAspect ? Fit(r, sprite->Size()) : r;
}

void Image::Draw(DrawContext& context) {
    Quad quad;
    // The clip test takes the bounds of the corners, as a rotated image can reach outside its
    // unrotated rectangle.
    if (!Placement(context.canvas, quad) || !quad.bounds.Overlaps(context.clip)) return;
    const Color c = FinalColor(context);
    if (c.a <= 0) return;
    Renderer& r = context.renderer;
    if (sprite) {
        const Rect dest = preserveAspect ? Fit(quad.rect, sprite->Size()) : quad.rect;
        const SoftMaskable* maskable = gameObject().GetComponent<SoftMaskable>();
        const Image* mask = maskable && maskable->IsEnabled() ? maskable->MaskImage() : nullptr;
        Quad maskQuad;
        // The mask applies if it has a sprite and a placement of its own; failing either, the
        // image is drawn unmasked.
        if (mask && mask->sprite && mask->Placement(context.canvas, maskQuad))
            r.DrawTextureMasked(sprite->Texture(r), dest, c, quad.rotation, mask->sprite->Texture(r), maskQuad.rect);
        else
            r.DrawTexture(sprite->Texture(r), dest, c, quad.rotation);
    } else if (quad.rotation != 0) {
        // FillRect is given no rotation, so a turned plain colour is drawn as a texture instead.
        r.DrawTexture(context.white, quad.rect, c, quad.rotation);
    } else {
        r.FillRect(quad.rect, c);
    }
}

bool Image::HitTest(Vector2 local) const {
    // A glyph's pixels live in its texture only: its square is hit.
    if (alphaHitTestMinimumThreshold <= 0 || !sprite || sprite->IsGlyph()) return Graphic::HitTest(local);
    const Rect r = Covered();
    if (r.width <= 0 || r.height <= 0) return false;
    const float u = (local.x - r.x) / r.width, v = (local.y - r.y) / r.height;
    if (u < 0 || u > 1 || v < 0 || v > 1) return false;
    const platform::Image& pixels = sprite->GetImage();
    // Rows run from the top of the picture, local y from its bottom.
    const int x = std::min(pixels.width - 1, static_cast<int>(u * static_cast<float>(pixels.width)));
    // At v = 0 the product equals the height, one past the last row, so it is cut back: a height
    // of 64 gives row 63. At v = 1 the row is 0.
    const int y = std::min(pixels.height - 1, static_cast<int>((1 - v) * static_cast<float>(pixels.height)));
    // Four bytes a pixel with alpha last: x = 2, y = 1 in a picture 10 wide is (10 + 2) * 4 + 3 =
    // 51.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels.width) + x) * 4 + 3;
    return static_cast<float>(pixels.rgba[at]) / 255.0f >= alphaHitTestMinimumThreshold;
}

}  // namespace platform::ui
