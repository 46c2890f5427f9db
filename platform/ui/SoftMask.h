#pragma once

#include "platform/core/Component.h"

namespace platform::ui {

class Image;

// Marks an image whose sprite's alpha is a shape: images below it that carry an enabled
// SoftMaskable are drawn only where that shape is, faded where its edge is soft.
class SoftMask : public Component {};

// Puts its object's image under the nearest SoftMask above it while enabled.
class SoftMaskable : public Component {
public:
    // The image of the nearest mask above, or null (then the image draws as it is).
    const Image* MaskImage() const;
};

}  // namespace platform::ui
