/*
 * Compares the colliders overlapping the box now with those of the last check and reports the
 * difference, exits before entries. Disabling reports an exit for those still held.
 */
#include "platform/physics/TriggerVolume.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"

namespace platform {

void TriggerVolume::OnLateFrame() {
    const BoxCollider* own = gameObject().GetComponent<BoxCollider>();
    if (!own) return;
    const Bounds box = own->GetBounds();
    std::vector<Ref<BoxCollider>> now;
    for (BoxCollider* other : Physics::OverlapBox(box.center, box.extents))
        if (other != own) now.emplace_back(other);
    auto holds = [](const std::vector<Ref<BoxCollider>>& list, const BoxCollider* c) {
        return std::any_of(list.begin(), list.end(), [&](const Ref<BoxCollider>& r) { return r.Get() == c; });
    };
    // The stored list is replaced before any hook runs, and the loops walk local lists, so a
    // handler that changes it cannot disturb them.
    const std::vector<Ref<BoxCollider>> before = std::move(inside);
    inside = now;
    for (const Ref<BoxCollider>& was : before)
        if (was && !holds(now, was.Get())) exited.Invoke(*was);
    for (const Ref<BoxCollider>& is : now)
        if (is && !holds(before, is.Get())) entered.Invoke(*is);
}

void TriggerVolume::OnDisable() {
    const std::vector<Ref<BoxCollider>> before = std::move(inside);
    inside.clear();
    for (const Ref<BoxCollider>& was : before)
        if (was) exited.Invoke(*was);
}

}  // namespace platform
