#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "platform/physics/Bounds.h"

namespace platform {

// A box in the object's local space. Queries see it while it is enabled on an
// active object.
class BoxCollider final : public Component {
public:
    Vector3 center;
    Vector3 size{1, 1, 1};

    // The world-space box around the collider: placed by the transform, sized by its
    // lossy scale, and grown to enclose the box when the transform is rotated.
    Bounds GetBounds() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
