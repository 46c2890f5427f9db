/*
 * Picks the live virtual camera of a world and moves a following one after its target. OnEnable
 * and OnDisable keep a per-world list of raw pointers, which Live searches. Track sets the
 * transform, and leaves it alone when there is no target.
 */
#include "platform/render/VirtualCamera.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"

namespace platform {

namespace {

// How far the camera must move so that the target is back within the zone around it.
float OutOfZone(float camera, float target, float zone) {
    // With zone 3 and the camera at 0, a target at 5 gives 2, one at -5 gives -2 and one at 3
    // gives 0.
    const float d = target - camera;
    if (d > zone) return d - zone;
    if (d < -zone) return d + zone;
    return 0;
}

} // namespace

void VirtualCamera::Track(float viewHalfHeight, float aspect, float deltaTime) {
    GameObject* target = follow.Get();
    if (!target) return;
    const Vector3 p = target->transform().GetPosition() + Vector3{followOffset.x, followOffset.y, 0};
    const Vector3 at = transform().GetPosition();
    const float zoneY = deadZone * viewHalfHeight;
    const float zoneX = zoneY * aspect;
    // The part of the excess covered in this call: 0.1 s at damping 0.5 covers 0.2 of it. It does
    // not slow z.
    const float share = damping > 0 ? Mathf::Clamp01(deltaTime / damping) : 1.0f;
    transform().SetPosition({at.x + OutOfZone(at.x, p.x, zoneX) * share, at.y + OutOfZone(at.y, p.y, zoneY) * share,
                             p.z - framingDistance});
}

void VirtualCamera::OnEnable() {
    auto& registry = gameObject().GetWorld().GetService<Registry>();
    // A fresh serial at each enabling settles ties in Live, wherever the camera stands in the
    // list.
    enableSerial = registry.nextSerial++;
    registry.enabled.push_back(this);
}

void VirtualCamera::OnDisable() {
    if (auto* registry = gameObject().GetWorld().FindService<Registry>()) std::erase(registry->enabled, this);
}

VirtualCamera* VirtualCamera::Registry::Live() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : enabled)
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->enableSerial > best->enableSerial))
            best = v;
    return best;
}

} // namespace platform
