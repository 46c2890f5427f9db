#include "platform/render/VirtualCamera.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace platform {

void VirtualCamera::Track() {
    GameObject* target = follow.Get();
    if (!target) return;
    Vector3 p = target->transform().GetPosition();
    transform().SetPosition({p.x, p.y, p.z - framingDistance});
}

void VirtualCamera::OnEnable() {
    auto& registry = gameObject().GetWorld().GetService<Registry>();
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
