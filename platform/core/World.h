#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/events/Hook.h"
#include "platform/input/Input.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/time/Time.h"

namespace platform {

class Clock;

// The running world: scenes, objects, the frame loop and its time. One world is
// current at a time (the one most recently made); World::Get() reaches it.
//
// A frame (Step) runs: time advance, BeforeInput hooks, input advance, BeforeFrame hooks, pending first
// frames (those marked last after all others), OnFrame, routines, AfterFrame
// hooks (tweens), OnLateFrame, Render hooks, end-of-frame routines, then the
// destroys of this frame and the scene loads.
class World {
public:
    using SceneStep = std::function<void(Scene&)>;
    using TemplateBuilder = std::function<GameObject&(World&, Transform* parent)>;

    explicit World(Clock& clock);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Get();
    static World* TryGet();

    TimeState time;
    InputState input;
    RoutineRunner& Routines() { return routines; }

    Hook<> BeforeInput;   // after time advances, before the frame's input begins: input sources feed here
    Hook<> BeforeFrame;
    Hook<> AfterFrame;
    Hook<> Render;

    // Per-world state of an engine module (tweens, the render pipeline, physics):
    // made on first use from T(World&), destroyed with the world after its scenes.
    template <class T>
    T& GetService() {
        auto it = services.find(typeid(T));
        if (it == services.end()) {
            auto made = std::make_shared<T>(*this);
            T& ref = *made;
            services.emplace(std::type_index(typeid(T)), std::move(made));
            serviceOrder.push_back(std::type_index(typeid(T)));
            return ref;
        }
        return *static_cast<T*>(it->second.get());
    }
    template <class T>
    T* FindService() {
        auto it = services.find(typeid(T));
        return it == services.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // --- scenes
    // A scene is built by its steps in order; a background load runs one step per frame.
    void RegisterScene(const std::string& name, std::vector<SceneStep> steps);
    bool HasScene(const std::string& name) const { return sceneBuilders.contains(name); }
    // Replaces the active scene: at the end of the current frame, or at once outside a frame.
    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    Scene& ActiveScene() const { return *active; }
    Scene& PersistentScene() const { return *persistent; }
    // Moves a root object (with its children) into the scene that survives loads.
    void DontDestroyOnLoad(GameObject& object);

    // --- objects
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    void Destroy(GameObject* object);
    void Destroy(Component* component);

    void RegisterTemplate(const std::string& name, TemplateBuilder builder);
    bool HasTemplate(const std::string& name) const { return templates.contains(name); }
    // Builds the template under parent; its components' creation calls run together when it is built.
    GameObject& Instantiate(const std::string& name, Transform* parent = nullptr);

    // Active objects only, as an engine finds them; objects destroyed this frame are still found.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachObject([&](GameObject& o) {
            if (found || (!includeInactive && !o.IsActiveInHierarchy())) return;
            found = o.GetComponent<T>();
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachObject([&](GameObject& o) {
            if (!includeInactive && !o.IsActiveInHierarchy()) return;
            for (T* c : o.GetComponents<T>()) out.push_back(c);
        });
        return out;
    }

    // Defers creation calls of everything made inside it until it closes.
    class CreationBatch {
    public:
        explicit CreationBatch(World& w) : world(w) { ++world.batchDepth; }
        ~CreationBatch() { world.EndBatch(); }
        CreationBatch(const CreationBatch&) = delete;
        CreationBatch& operator=(const CreationBatch&) = delete;

    private:
        World& world;
    };

    // --- frames and the application
    void Step();
    bool InFrame() const { return inFrame; }
    void SendFocus(bool hasFocus);
    void SendPause(bool paused);
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    // On, a component whose OnCreate or OnFirstFrame fails stops the game: the first failure's
    // message is kept and a quit is requested, so that nothing plays on half set up.
    void SetStartupFailureStops(bool on) { startupFailureStops = on; }
    // The message of the failure that stopped the game; empty while none did.
    const std::string& StartupFailure() const { return startupFailure; }
    // OnQuit to every component, then every scene is destroyed.
    void Shutdown();

private:
    friend class GameObject;
    friend class Component;

    void ForEachObject(const std::function<void(GameObject&)>& fn) const;
    Scene& SceneForNewObject(Transform* parent);
    void Attached(Component& c);
    void TryCreate(Component& c);
    void DeliverEnable(Component& c);
    void DeliverDisable(Component& c);
    void QueueStart(Component& c);
    void ActivationChanged(GameObject& root, bool nowActive);
    // Whether a component under root would be told of the change (one to enable, or to disable or
    // stop the routines of).
    bool HearsActivation(const GameObject& root, bool nowActive) const;
    void Reparented(GameObject& object, bool wasActive);
    void EndBatch();
    void RunPendingStarts();
    void ProcessDestroys();
    void ProcessSceneLoads();
    void UnloadScene(Scene& scene);
    void DiscardPendingLoad();
    void ActivateScene(Scene& scene);
    void MoveToScene(GameObject& root, Scene& target);
    template <class Fn>
    void Call(Component& c, const char* what, Fn&& fn);

    RoutineRunner routines;
    std::map<std::type_index, std::shared_ptr<void>> services;
    std::vector<std::type_index> serviceOrder;   // destroyed in reverse order of creation
    std::map<std::string, std::vector<SceneStep>> sceneBuilders;
    std::map<std::string, TemplateBuilder> templates;
    std::unique_ptr<Scene> persistent;
    std::unique_ptr<Scene> active;
    Scene* building = nullptr;   // the dormant scene that new objects go into while its steps run

    struct PendingLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> op;   // null for a load now
        std::unique_ptr<Scene> staging;
        std::size_t nextStep = 0;
    };
    std::unique_ptr<PendingLoad> pendingLoad;

    std::vector<Component*> components;          // every live component, in creation order
    // Raw, like the lists around them: a component is dropped from them when it is destroyed, so
    // queueing costs no life token. The one starting now has its place nulled instead.
    std::vector<Component*> pendingStarts;
    std::vector<Component*> startingNow;
    std::vector<Component*> batched;
    std::vector<GameObject*> destroyObjects;
    std::vector<Component*> destroyComponents;
    int batchDepth = 0;
    bool inFrame = false;
    bool quitRequested = false;
    bool startupFailureStops = false;
    std::string startupFailure;
    World* previous = nullptr;
};

} // namespace platform
