/*
 * Gathers a scene's root objects, those whose transform has no parent, in the scene's list order.
 */
#include "platform/core/Scene.h"

#include "platform/core/GameObject.h"

namespace platform {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects)
        if (!o->transform().GetParent()) roots.push_back(o.get());
    return roots;
}

} // namespace platform
