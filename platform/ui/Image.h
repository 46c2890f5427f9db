#pragma once

#include <memory>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"

namespace platform::ui {

// A sprite stretched over the rectangle, or the plain colour where there is none;
// the sprite is tinted by the colour.
class Image final : public Graphic, public ILayoutElement {
public:
    std::shared_ptr<const Sprite> sprite;
    // Keeps the sprite's proportions inside the rectangle.
    bool preserveAspect = false;
    // Raycasts pass through sprite pixels whose alpha is below this (0 hits everywhere).
    float alphaHitTestMinimumThreshold = 0;

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void Draw(DrawContext& context) override;
    float GetPreferredSize(Axis axis) const override;

protected:
    bool HitTest(Vector2 local) const override;

private:
    // The part of the local rectangle that the sprite covers.
    Rect Covered() const;
};

}  // namespace platform::ui
