#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/Sprite.h"

namespace platform {

class Camera;

// A quad in the world, centred on its transform: the sprite stretched over it,
// tinted by colour, or a plain colour without a sprite. Drawn by the render
// pipeline through each camera, lower sortingOrder first, then farther (larger z) first.
class SpriteRenderer final : public Component {
public:
    std::shared_ptr<const Sprite> sprite;
    Vector2 size{1, 1};   // world units, before the transform's scale
    Color color = Color::White();
    int sortingOrder = 0;

    // The quad in world units (bottom left corner, y up), ignoring rotation.
    Rect WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace platform
