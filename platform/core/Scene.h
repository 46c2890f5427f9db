#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

// One loaded scene: the objects it owns, in creation order. A scene being built in
// the background stays dormant (no calls, not found) until it is activated.
class Scene {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    bool IsActivated() const { return activated; }
    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects; }

private:
    friend class World;
    std::string name;
    bool activated = false;
    std::vector<std::unique_ptr<GameObject>> objects;
};

// The progress of a background scene load. Building stops at 0.9 until
// allowSceneActivation is true; the scene then replaces the active one.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};

} // namespace platform
