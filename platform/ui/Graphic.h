#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"

namespace platform::ui {

class Canvas;
class RectTransform;
struct DrawContext;

// Something a canvas draws in the rectangle of its object. Raycasts hit it where
// raycastTarget is set, transparent or not (an invisible blocker is a graphic with
// alpha 0).
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // A multiplier on the colour that controls own: a button's state colour, a toggle's mark.
    Color tint = Color::White();

    RectTransform& rectTransform() const;
    // Gives the object its rectangle if it has none, as a canvas finds graphics through it.
    void OnCreate() override;

    virtual void Draw(DrawContext& context) = 0;
    // Whether the screen point hits the graphic as the canvas shows it.
    bool Raycast(const Canvas& canvas, Vector2 screenPoint) const;

protected:
    // Where the rectangle lands on the screen: the unrotated destination, its rotation
    // in degrees and the bounds of its corners.
    struct Quad {
        Rect rect;
        float rotation = 0;
        Rect bounds;
    };
    bool Placement(const Canvas& canvas, Quad& quad) const;
    // Screen pixels per local unit (font sizes, inline sprites).
    float PixelsPerUnit(const Canvas& canvas) const;
    Color FinalColor(const DrawContext& context) const;
    // A local point of the rectangle; the rectangle itself hits by default.
    virtual bool HitTest(Vector2 local) const;
};

}  // namespace platform::ui
