/*
 * Works out whether an object is effectively active, which takes its own flag and those of all its
 * ancestors, and reports changes of activity, parent and components to the world, which acts on
 * them.
 */
#include "platform/core/GameObject.h"

#include "platform/core/World.h"

namespace platform {

GameObject::GameObject(World& w, Scene& s, std::string n) : name(std::move(n)), world(&w), scene(&s), trans(*this) {}

GameObject::~GameObject() = default;

bool GameObject::IsActiveInHierarchy() const {
    for (const Transform* t = &trans; t; t = t->GetParent())
        if (!t->gameObject().activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf == active) return;
    // Compared before and after, since under an inactive parent the flag changes but the effective
    // state does not, and the world is then not told.
    const bool was = IsActiveInHierarchy();
    activeSelf = active;
    const bool now = IsActiveInHierarchy();
    if (was != now) world->ActivationChanged(*this, now);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    Component& ref = *component;
    components.push_back(std::move(component));
    // Comes last, so that code the world runs for the component already finds its owner and its
    // place in the list.
    world->Attached(ref);
}

void GameObject::ParentChanged(bool wasActiveInHierarchy) { world->Reparented(*this, wasActiveInHierarchy); }

void GameObject::SendMessage(std::string_view message) {
    // Components added by a receiver are not called for this message.
    const std::size_t n = components.size();
    // Indexing stays valid when a receiver adds a component and the vector reallocates; iterators
    // would not.
    for (std::size_t i = 0; i < n; ++i) components[i]->OnMessage(message);
}

} // namespace platform
