/*
 * Runs ray and box queries by walking the registered colliders one by one and asking each for its
 * bounds at that moment, so moved objects need no update here.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/physics/BoxCollider.h"

namespace platform {

void PhysicsWorld::Add(BoxCollider& collider) { colliders.Add(collider); }

void PhysicsWorld::Remove(BoxCollider& collider) { colliders.Remove(collider); }

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance) const {
    std::vector<RaycastHit> hits;
    // Written as a negation so that NaN is turned away along with negative distances.
    if (!(maxDistance >= 0)) return hits;
    // With a unit direction, distances are world units and the hit point below follows directly
    // from them.
    const Ray unit{ray.origin, ray.direction.Normalized()};
    for (BoxCollider* c : colliders.Items()) {
        const std::optional<float> distance = c->GetBounds().IntersectRay(unit);
        if (!distance || *distance > maxDistance) continue;
        hits.push_back({c, &c->gameObject(), unit.origin + unit.direction * *distance, *distance});
    }
    // The stable sort is what keeps equal distances in list order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance) const {
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<BoxCollider*> PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents) const {
    const Bounds box{center, halfExtents};
    std::vector<BoxCollider*> found;
    for (BoxCollider* c : colliders.Items())
        if (c->GetBounds().Intersects(box)) found.push_back(c);
    return found;
}

}  // namespace platform
