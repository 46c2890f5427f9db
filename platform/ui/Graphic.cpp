/*
 * Places a graphic on the screen through its canvas, works out its colour and tests points against
 * it. Drawing projects the corners from world to screen; raycasting goes the other way, from
 * screen to world to local space.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

void Graphic::OnCreate() { rectTransform(); }

bool Graphic::Placement(const Canvas& canvas, Quad& quad) const {
    const auto corners = rectTransform().GetWorldCorners();
    Vector2 s[4];
    for (int i = 0; i < 4; ++i)
        if (!canvas.WorldToScreen(corners[i], s[i])) return false;
    Vector2 min = s[0], max = s[0];
    for (const Vector2& p : s) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    quad.bounds = Rect::MinMax(min, max);
    quad.rotation = transform().GetRotation();
    if (quad.rotation == 0) {
        quad.rect = quad.bounds;
    } else {
        // The bounds of a turned rectangle are larger than the rectangle, so its true size comes
        // from the edge lengths: a 100 pixel square turned by 45 degrees has bounds of about 141
        // but a rect of 100, centred on the same point.
        const float w = Vector2::Distance(s[0], s[3]), h = Vector2::Distance(s[0], s[1]);
        const Vector2 centre = (s[0] + s[2]) / 2;
        quad.rect = {centre.x - w / 2, centre.y - h / 2, w, h};
    }
    return true;
}

float Graphic::PixelsPerUnit(const Canvas& canvas) const {
    Vector2 a, b;
    // Projects one local unit along y and measures it in pixels; 0 means that the canvas cannot
    // project it.
    if (!canvas.WorldToScreen(transform().TransformPoint({0, 0, 0}), a) ||
        !canvas.WorldToScreen(transform().TransformPoint({0, 1, 0}), b))
        return 0;
    return Vector2::Distance(a, b);
}

Color Graphic::FinalColor(const DrawContext& context) const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * context.alpha};
}

bool Graphic::HitTest(Vector2 local) const { return rectTransform().ContainsLocal(local); }

bool Graphic::Raycast(const Canvas& canvas, Vector2 screenPoint) const {
    Vector3 world;
    if (!canvas.ScreenToWorld(screenPoint, transform().GetPosition().z, world)) return false;
    return HitTest(transform().InverseTransformPoint(world).XY());
}

}  // namespace platform::ui
