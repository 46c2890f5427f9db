/*
 * Converts between local and world space by walking the parent chain, and keeps each parent
 * pointer in step with the parent's child list. On the way up, a point is scaled, rotated and then
 * moved at each level; the inverse starts at the topmost ancestor and undoes those steps in
 * reverse. World values are worked out on each call, so a moved parent shows at once in its
 * children.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"

namespace platform {

namespace {
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * Mathf::PI / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
} // namespace

Vector3 Transform::TransformPoint(Vector3 local) const {
    // With scale 2, rotation 90 and position (5, 0), local (1, 0) becomes (2, 0), then about (0,
    // 2), then (5, 2).
    Vector3 p = Rotate(Vector3::Scale(local, localScale), localRotation) + localPosition;
    return parent ? parent->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent ? parent->InverseTransformPoint(world) : world;
    p = Rotate(p - localPosition, -localRotation);
    // A zero scale cannot be undone, so that axis gives 0 instead of infinity or NaN.
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(p.x, localScale.x), div(p.y, localScale.y), div(p.z, localScale.z)};
}

Vector3 Transform::GetPosition() const { return parent ? parent->TransformPoint(localPosition) : localPosition; }

void Transform::SetPosition(Vector3 world) { localPosition = parent ? parent->InverseTransformPoint(world) : world; }

Vector3 Transform::GetLossyScale() const {
    // Multiplies axis by axis and leaves rotation out, so a turned child of an unevenly scaled
    // parent gets an approximation.
    return parent ? Vector3::Scale(parent->GetLossyScale(), localScale) : localScale;
}

float Transform::GetRotation() const { return parent ? parent->GetRotation() + localRotation : localRotation; }

void Transform::SetRotation(float worldDegrees) {
    localRotation = parent ? worldDegrees - parent->GetRotation() : worldDegrees;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent)
        if (t == &other) return true;
    return false;
}

void Transform::Detach() {
    if (!parent) return;
    std::erase(parent->children, this);
    parent = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    // IsChildOf counts the transform itself, so self-parenting is refused too. A loop would make
    // the walks up the chain endless.
    if (newParent && newParent->IsChildOf(*this))
        throw std::invalid_argument("A transform cannot become a child of its own descendant.");
    // Read before Detach, while the old parent chain still defines them.
    const Vector3 worldPos = GetPosition();
    const Vector3 worldScale = GetLossyScale();
    const float worldRot = GetRotation();
    const bool wasActive = gameObject().IsActiveInHierarchy();
    Detach();
    parent = newParent;
    if (parent) parent->children.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 ps = parent ? parent->GetLossyScale() : Vector3{1, 1, 1};
        auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    gameObject().ParentChanged(wasActive);
}

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* c : children) {
        if (c->gameObject().name != head) continue;
        if (slash == std::string_view::npos) return c;
        // Siblings may share a name, so a branch that lacks the rest of the path gives way to the
        // next match.
        if (Transform* found = c->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent) return 0;
    auto it = std::find(parent->children.begin(), parent->children.end(), this);
    return static_cast<int>(it - parent->children.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& list = parent->children;
    std::erase(list, this);
    // The list no longer holds this transform: among three children the size here is 2, so an
    // index of 3 becomes 2, the end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent) SetSiblingIndex(static_cast<int>(parent->children.size()));
}

} // namespace platform
