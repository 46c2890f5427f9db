/*
 * Describes a can's area as a rectangle or the largest circle centred in it, and uses that one
 * area both to scatter points and to test drops. Both work in local coordinates taken from the
 * current RectTransform, so resizing affects them together.
 */
#include "progression/trash/ShapeRandomizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/math/Random.h"
#include "platform/ui/RectTransform.h"

void ShapeRandomizer::OnCreate() { platform::ui::RectTransform::Of(gameObject()); }

platform::Rect ShapeRandomizer::Area() const {
    const auto& rt = platform::ui::RectTransform::Of(gameObject());
    const platform::Vector2 size = rt.GetSize(), pivot = rt.GetPivot();
    // The pivot is the origin: a size of 800 by 800 with a pivot of 0.5 spans -400 to 400 on both
    // axes.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::vector<platform::Vector2> ShapeRandomizer::GetRandomPoints(int pointsNum, platform::Random& random) const {
    const platform::Rect r = Area();
    std::vector<platform::Vector2> points;
    for (int i = 0; i < pointsNum; ++i) {
        const float u = random.Value(), v = random.Value();
        if (shape == Shape::RECTANGLE) {
            points.push_back({r.x + r.width * u, r.y + r.height * v});
        } else {
            // The square root keeps the density even: u = 0.25 gives half the radius, whose circle
            // holds a quarter of the area.
            const float radius = std::min(r.width, r.height) / 2 * std::sqrt(u);
            const float angle = 2 * std::numbers::pi_v<float> * v;
            points.push_back({r.x + r.width / 2 + radius * std::cos(angle), r.y + r.height / 2 + radius * std::sin(angle)});
        }
    }
    return points;
}

bool ShapeRandomizer::IsInside(platform::Vector2 screenPoint) const {
    platform::Vector2 p;
    if (!platform::ui::RectTransform::Of(gameObject()).ScreenPointToLocal(screenPoint, p)) return false;
    const platform::Rect r = Area();
    // The right and top edges are outside, while the circle below includes its rim.
    if (shape == Shape::RECTANGLE) return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
    const float dx = p.x - (r.x + r.width / 2), dy = p.y - (r.y + r.height / 2);
    return std::sqrt(dx * dx + dy * dy) <= std::min(r.width, r.height) / 2;
}

void ShapeRandomizer::SetBiggerAreaForTrashSearch() {
    // Points drawn after this spread over the larger area too.
    platform::ui::RectTransform::Of(gameObject()).SetSizeDelta({800, 800});
}
