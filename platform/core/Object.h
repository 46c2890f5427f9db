#pragma once

#include <memory>

namespace platform {

// Base of everything the world owns (game objects and components). Each object
// carries a life token that weak handles (Ref) watch; it dies with the object.
class Object {
public:
    Object();
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId; }
    // Made when the first handle asks: most objects of a built figure are never watched, and a
    // scene's build makes tens of thousands of them. The world runs on one thread.
    const std::shared_ptr<const Object*>& LifeToken() const {
        if (!life) life = std::make_shared<const Object*>(this);
        return life;
    }

private:
    int instanceId;
    mutable std::shared_ptr<const Object*> life;
};

} // namespace platform
