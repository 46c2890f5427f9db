/*
 * Enters the quad in its world's render pipeline while it is enabled, and computes the bounds by
 * which the pipeline culls and places it.
 */
#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/RenderPipeline.h"

namespace platform {

Rect SpriteRenderer::WorldBounds() const {
    Vector3 p = transform().GetPosition();
    Vector3 scale = transform().GetLossyScale();
    // A mirrored (negative) scale must not give a negative extent: size 2 at scale -3 is 6 wide.
    float w = std::abs(size.x * scale.x), h = std::abs(size.y * scale.y);
    return {p.x - w / 2, p.y - h / 2, w, h};
}

void SpriteRenderer::OnEnable() { gameObject().GetWorld().GetService<RenderPipeline>().Add(*this); }

void SpriteRenderer::OnDisable() {
    if (auto* pipeline = gameObject().GetWorld().FindService<RenderPipeline>()) pipeline->Remove(*this);
}

} // namespace platform
