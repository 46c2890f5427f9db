/*
 * Finds the masking image by climbing from the parent, so a mask on the object itself does not
 * count.
 */
#include "platform/ui/SoftMask.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace platform::ui {

const Image* SoftMaskable::MaskImage() const {
    for (Transform* up = transform().GetParent(); up; up = up->GetParent())
        if (up->gameObject().GetComponent<SoftMask>()) return up->gameObject().GetComponent<Image>();
    return nullptr;
}

}  // namespace platform::ui
