/*
 * Turns a transformed box into world bounds and registers the collider with its world's
 * PhysicsWorld while enabled.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

Bounds BoxCollider::GetBounds() const {
    const Transform& t = transform();
    const Vector3 scaled = Vector3::Scale(size, t.GetLossyScale());
    // Absolute values keep the extents positive under a mirrored scale.
    const Vector3 half{std::abs(scaled.x) / 2, std::abs(scaled.y) / 2, std::abs(scaled.z) / 2};
    const float r = t.GetRotation() * Mathf::PI / 180.0f;
    const float c = std::abs(std::cos(r)), s = std::abs(std::sin(r));
    // Rotation mixes only x and y: a 2 by 2 box at 45 degrees gets half extents of about 1.41.
    return {t.TransformPoint(center), {c * half.x + s * half.y, s * half.x + c * half.y, half.z}};
}

void BoxCollider::OnEnable() { gameObject().GetWorld().GetService<PhysicsWorld>().Add(*this); }

void BoxCollider::OnDisable() { gameObject().GetWorld().GetService<PhysicsWorld>().Remove(*this); }

}  // namespace platform
