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
    const std::shared_ptr<const Object*>& LifeToken() const { return life; }

private:
    int instanceId;
    std::shared_ptr<const Object*> life;
};

} // namespace platform
