#pragma once

#include "platform/core/Component.h"
#include "platform/math/Rect.h"

// The arrow that points at a tutorial target: above it, pointing down, or below it,
// mirrored. Rectangles are screen pixels (origin top left, y down). The arrow's object
// has its anchors and pivot at the centre of a parent that fills the screen.
class TutorialArrow : public platform::Component {
public:
    void Setup(const platform::Rect& rect);
    void FlipArrow();
    void UpdatePosition(const platform::Rect& rect);

    void OnCreate() override;

private:
    void PlaceAt(float screenX, float screenY);
    bool Flipped() const;

    platform::Rect lastRect;
};
