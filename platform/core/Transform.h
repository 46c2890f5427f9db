#pragma once

#include <string_view>
#include <vector>

#include "platform/math/Vector.h"

namespace platform {

class GameObject;

// Position, rotation about the view axis and scale of an object, relative to its
// parent. The world is a side view: x right, y up, z depth.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner; }

    Vector3 localPosition;
    Vector3 localScale{1, 1, 1};
    float localRotation = 0;   // degrees, counter-clockwise

    Vector3 GetPosition() const;
    void SetPosition(Vector3 world);
    Vector3 GetLossyScale() const;
    float GetRotation() const;
    void SetRotation(float worldDegrees);

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* GetParent() const { return parent; }
    // Keeps the world position when worldPositionStays is true.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& other) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const { return children.at(static_cast<std::size_t>(index)); }
    const std::vector<Transform*>& Children() const { return children; }
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class World;
    void Detach();

    GameObject* owner;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
};

} // namespace platform
