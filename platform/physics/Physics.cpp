/*
 * Forwards each static query to the PhysicsWorld service of the current world. The service is
 * looked up on every call and no pointer is kept, so queries follow a change of world.
 */
#include "platform/physics/Physics.h"

#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {
PhysicsWorld& Current() { return World::Get().GetService<PhysicsWorld>(); }
}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
    return Current().RaycastAll(ray, maxDistance);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
    return Current().Raycast(ray, maxDistance);
}

std::vector<BoxCollider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents) {
    return Current().OverlapBox(center, halfExtents);
}

}  // namespace platform
