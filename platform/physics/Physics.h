/*
 * Gives callers that hold no world a static way to cast rays and test boxes; the class itself
 * keeps no state.
 */
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "platform/physics/Ray.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

// Queries on the colliders of the running world (see PhysicsWorld).
class Physics {
public:
    // Without a distance given, the reach is unlimited.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray,
                                              float maxDistance = std::numeric_limits<float>::infinity());
    static std::optional<RaycastHit> Raycast(const Ray& ray,
                                             float maxDistance = std::numeric_limits<float>::infinity());
    static std::vector<BoxCollider*> OverlapBox(Vector3 center, Vector3 halfExtents);
};

}  // namespace platform
