/*
 * Measures the content's four edges and the holder's from the holder's pivot, takes the smallest
 * ratio of room to reach, and applies it each late frame as the holder's own scale.
 */
#include "framework/widgets/ScaleToFit.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

float ScaleToFit::FittingScale() const {
    if (!content) return 1;
    const platform::ui::RectTransform& holder = platform::ui::RectTransform::Of(gameObject());
    const platform::Rect room = holder.GetRect();
    // The content's rectangle in the holder's space at scale 1, around the holder's pivot.
    const platform::Rect own = content->GetRect();
    const platform::Vector3 at = content->transform().localPosition;
    const float left = at.x + own.x, right = at.x + own.XMax();
    const float bottom = at.y + own.y, top = at.y + own.YMax();
    float scale = 1;
    const auto fit = [&](float edge, float limit) {
        // An edge on the pivot, or a side with no room left after the margin, sets no limit.
        if (edge != 0 && limit > 0) scale = std::min(scale, limit / std::abs(edge));
    };
    // With room.x -200, margin 10 and left -380, the limit is 190 and the scale drops to 190 / 380
    // = 0.5.
    fit(left < 0 ? left : 0, -room.x - margin);
    fit(right > 0 ? right : 0, room.XMax() - margin);
    fit(bottom < 0 ? bottom : 0, -room.y - margin);
    fit(top > 0 ? top : 0, room.YMax() - margin);
    return scale;
}

void ScaleToFit::OnLateFrame() {
    const float scale = FittingScale();
    if (transform().localScale.x != scale) transform().localScale = {scale, scale, 1};
}
