#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Rect.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

// The arrow that points at a tutorial target: above it, pointing down, or below it,
// mirrored. Rectangles are screen pixels (origin top left, y down). The arrow's object
// has its anchors and pivot at the centre of a parent that fills the screen.
class TutorialArrow : public platform::Component {
public:
    platform::Ref<platform::ui::Image> glow;
    platform::Ref<platform::ui::Image> arrow;
    // The screen draws no mirror image: the flipped arrow shows its own picture.
    std::shared_ptr<const platform::Sprite> pointingDown;
    std::shared_ptr<const platform::Sprite> pointingUp;

    void Setup(const platform::Rect& rect);
    void FlipArrow();
    void UpdatePosition(const platform::Rect& rect);

    void OnFirstFrame() override;

private:
    void PlaceAt(float screenX, float screenY);
    bool Flipped() const;
    void ShowPicture();

    platform::Rect lastRect;
};
