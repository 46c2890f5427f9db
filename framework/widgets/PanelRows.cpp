/*
 * Empties a container by hiding, detaching and then destroying each child.
 */
#include "framework/widgets/PanelRows.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

void PanelRows::Clear(platform::GameObject& container) {
    platform::World& world = container.GetWorld();
    // The loop walks a copy, since detaching a child changes the container's own list.
    const std::vector<platform::Transform*> children = container.transform().Children();
    for (platform::Transform* child : children) {
        child->gameObject().SetActive(false);
        child->SetParent(nullptr, false);
        world.Destroy(&child->gameObject());
    }
}
