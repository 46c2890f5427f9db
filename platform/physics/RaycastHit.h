#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/physics/BoxCollider.h"

namespace platform {

// One collider that a ray entered. The handles turn null once the object is gone,
// so a hit may be kept across frames.
struct RaycastHit {
    Ref<BoxCollider> collider;
    Ref<GameObject> gameObject;
    Vector3 point;
    float distance = 0;

    Transform& transform() const { return gameObject->transform(); }
};

}  // namespace platform
