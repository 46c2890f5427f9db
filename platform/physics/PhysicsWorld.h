#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "platform/core/EnabledList.h"

#include "platform/physics/Ray.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class BoxCollider;
class World;

// The colliders of one world that queries can see: those enabled on active
// objects, kept up to date by the colliders' own enable and disable calls.
class PhysicsWorld {
public:
    explicit PhysicsWorld(World&) {}

    void Add(BoxCollider& collider);
    void Remove(BoxCollider& collider);

    // Every collider that the ray enters within maxDistance, nearest first; equal
    // distances keep the order in which the colliders were enabled.
    std::vector<RaycastHit> RaycastAll(const Ray& ray,
                                       float maxDistance = std::numeric_limits<float>::infinity()) const;
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity()) const;
    // Colliders whose bounds touch or overlap the box.
    std::vector<BoxCollider*> OverlapBox(Vector3 center, Vector3 halfExtents) const;

private:
    EnabledList<BoxCollider> colliders;
};

}  // namespace platform
