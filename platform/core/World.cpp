/*
 * Runs the game world: it owns the scenes, tells components about their lifecycle and drives the
 * frames. A component handed to Attached gets OnCreate and OnEnable at once, or when the open
 * batch closes, provided its scene and object are active; it then queues for its first frame,
 * which RunPendingStarts delivers. Destroy only marks and queues, and ProcessDestroys later makes
 * the closing calls and frees the memory. A scene load builds into a dormant staging scene that
 * takes the active one's place when its steps are done. Flags on each component record which calls
 * it has had, so repeated requests do nothing.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/time/Clock.h"

namespace platform {

namespace {
// Each world remembers the one it replaced here and puts it back when it ends, so worlds must be
// destroyed in reverse order of creation.
World* current = nullptr;

void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* c : root.transform().Children()) CollectSubtree(c->gameObject(), out);
}
} // namespace

World::World(Clock& clock) : persistent(std::make_unique<Scene>("DontDestroyOnLoad")), active(std::make_unique<Scene>("Untitled")) {
    // TryCreate passes over components in a dormant scene, so both starting scenes must be
    // activated by hand.
    persistent->activated = true;
    active->activated = true;
    time.Begin(clock);
    previous = current;
    current = this;
}

World::~World() {
    // Scenes go before services, and current is restored last, so closing calls can still reach
    // both the services and this world. A service that fetched another in its constructor was
    // recorded after it, and is therefore released before it.
    DiscardPendingLoad();
    UnloadScene(*active);
    UnloadScene(*persistent);
    for (auto it = serviceOrder.rbegin(); it != serviceOrder.rend(); ++it) services.erase(*it);
    current = previous;
}

World& World::Get() {
    if (!current) throw std::logic_error("No world is running.");
    return *current;
}

World* World::TryGet() { return current; }

template <class Fn>
void World::Call(Component& c, const char* what, Fn&& fn) {
    // An engine keeps running when one component fails: the failure is logged.
    try {
        fn();
    } catch (const std::exception& e) {
        const std::string message = TypeName(typeid(c)) + "." + what + " on '" + c.gameObject().name + "' failed: " + e.what();
        Log::Error(message);
        // A string_view compares the text; == on the bare pointers would compare addresses.
        const std::string_view step = what;
        if (startupFailureStops && (step == "OnCreate" || step == "OnFirstFrame")) {
            if (startupFailure.empty()) startupFailure = message;
            RequestQuit();
        }
    }
}

// ---------------------------------------------------------------- scenes

void World::RegisterScene(const std::string& name, std::vector<SceneStep> steps) { sceneBuilders[name] = std::move(steps); }

void World::DiscardPendingLoad() {
    // A half-built scene's objects are listed like any others until they are gone.
    std::unique_ptr<PendingLoad> discarded = std::move(pendingLoad);
    // Attached has already listed the staged components in the world. Unloading takes them out of
    // those lists, where simply dropping the scene would leave dangling pointers.
    if (discarded && discarded->staging) UnloadScene(*discarded->staging);
}

void World::LoadScene(const std::string& name) {
    if (!sceneBuilders.contains(name)) throw std::invalid_argument("Scene '" + name + "' is not registered.");
    DiscardPendingLoad();
    pendingLoad = std::make_unique<PendingLoad>();
    pendingLoad->name = name;
    // Inside a frame the swap waits for the end of Step, because it frees objects whose calls may
    // still be running.
    if (!inFrame) ProcessSceneLoads();
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(const std::string& name) {
    if (!sceneBuilders.contains(name)) throw std::invalid_argument("Scene '" + name + "' is not registered.");
    // Only one load can be pending. A newer request drops the older one, whose AsyncOperation then
    // keeps isDone false.
    DiscardPendingLoad();
    pendingLoad = std::make_unique<PendingLoad>();
    pendingLoad->name = name;
    pendingLoad->op = std::make_shared<AsyncOperation>();
    return pendingLoad->op;
}

void World::ProcessSceneLoads() {
    if (!pendingLoad) return;
    PendingLoad& p = *pendingLoad;
    // Made on the first pass and kept in pendingLoad, so a background load carries on from
    // nextStep in later frames.
    if (!p.staging) p.staging = std::make_unique<Scene>(p.name);
    const auto& steps = sceneBuilders.at(p.name);
    auto runStep = [&](const SceneStep& step) {
        // While this is set, new objects without a parent go into the staging scene. It is cleared
        // on a throw as well, or later objects would keep landing there.
        building = p.staging.get();
        try {
            step(*p.staging);
        } catch (...) {
            building = nullptr;
            throw;
        }
        building = nullptr;
    };
    if (p.op) {
        // In the background one step is built per frame; activation waits for permission.
        if (p.nextStep < steps.size()) runStep(steps[p.nextStep++]);
        // Worked out in double: in float the held 0.9 comes out a little below, and shows as "89%".
        p.op->progress = steps.empty() ? 0.9f
                                       : static_cast<float>(0.9 * static_cast<double>(p.nextStep) /
                                                            static_cast<double>(steps.size()));
        if (p.nextStep < steps.size() || !p.op->allowSceneActivation) return;
    } else {
        while (p.nextStep < steps.size()) runStep(steps[p.nextStep++]);
    }
    std::unique_ptr<PendingLoad> done = std::move(pendingLoad);
    // The new scene becomes active before the old one is unloaded, so the old scene's closing
    // calls already see the new one through ActiveScene, though its components have not had
    // OnCreate yet.
    std::unique_ptr<Scene> old = std::exchange(active, std::move(done->staging));
    UnloadScene(*old);
    ActivateScene(*active);
    if (done->op) {
        done->op->progress = 1;
        done->op->isDone = true;
    }
}

void World::UnloadScene(Scene& scene) {
    for (GameObject* root : scene.GetRootGameObjects()) Destroy(root);
    // Empties the whole destroy queue, so objects and components marked earlier in other scenes go
    // now too.
    ProcessDestroys();
}

void World::ActivateScene(Scene& scene) {
    // Must be set before the batch closes, since TryCreate checks it. Queueing every component
    // first means that an OnCreate can already find all of the scene's objects.
    scene.activated = true;
    CreationBatch batch(*this);
    for (const auto& o : scene.objects)
        for (const auto& c : o->components) batched.push_back(c.get());
}

void World::DontDestroyOnLoad(GameObject& object) {
    // Given a child, climbs to the topmost ancestor, so the whole tree moves and no parent and
    // child end up in different scenes.
    GameObject* root = &object;
    while (Transform* p = root->transform().GetParent()) root = &p->gameObject();
    MoveToScene(*root, *persistent);
}

void World::MoveToScene(GameObject& root, Scene& target) {
    Scene& source = root.GetScene();
    if (&source == &target) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    const std::unordered_set<GameObject*> moving(subtree.begin(), subtree.end());
    // Keep creation order within the target: moved objects go to its end, in their old order.
    std::vector<std::unique_ptr<GameObject>> kept, moved;
    // Every pointer is moved out, which leaves nulls in the source list until kept replaces it on
    // the next line.
    for (auto& o : source.objects) (moving.contains(o.get()) ? moved : kept).push_back(std::move(o));
    source.objects = std::move(kept);
    for (auto& o : moved) {
        o->scene = &target;
        target.objects.push_back(std::move(o));
    }
}

// ---------------------------------------------------------------- objects

Scene& World::SceneForNewObject(Transform* parent) {
    // A child shares its parent's scene, even when it is made while another scene is being built.
    if (parent) return parent->gameObject().GetScene();
    return building ? *building : *active;
}

GameObject& World::CreateGameObject(std::string name, Transform* parent) {
    Scene& scene = SceneForNewObject(parent);
    scene.objects.push_back(std::make_unique<GameObject>(*this, scene, std::move(name)));
    GameObject& o = *scene.objects.back();
    if (parent) {
        // Linked directly instead of through SetParent: the scene was already chosen from the
        // parent, and the local values are to stay relative to it.
        o.trans.parent = parent;
        parent->children.push_back(&o.trans);
    }
    return o;
}

void World::Attached(Component& c) {
    components.push_back(&c);
    if (batchDepth > 0)
        batched.push_back(&c);
    else
        TryCreate(c);
}

void World::TryCreate(Component& c) {
    GameObject& o = c.gameObject();
    // A component refused here is not lost: ActivationChanged or ActivateScene offers it again
    // once its object or scene becomes active.
    if (c.created || c.deleting || !o.GetScene().activated || !o.IsActiveInHierarchy()) return;
    // Set before the call, so that an activation change made inside OnCreate cannot create the
    // component twice. A failed OnCreate still counts as created.
    c.created = true;
    Call(c, "OnCreate", [&] { c.OnCreate(); });
    DeliverEnable(c);
}

void World::DeliverEnable(Component& c) {
    if (c.enableDelivered || !c.created || !c.enabled || c.deleting || !c.gameObject().IsActiveInHierarchy()) return;
    c.enableDelivered = true;
    Call(c, "OnEnable", [&] { c.OnEnable(); });
    QueueStart(c);
}

void World::DeliverDisable(Component& c) {
    // Only a delivered OnEnable is answered, which keeps the two calls paired. Clearing the flag
    // before the call stops a nested disable from repeating it.
    if (!c.enableDelivered) return;
    c.enableDelivered = false;
    Call(c, "OnDisable", [&] { c.OnDisable(); });
}

void World::QueueStart(Component& c) {
    if (c.started || c.startQueued) return;
    c.startQueued = true;
    pendingStarts.emplace_back(&c);
}

void World::EndBatch() {
    // Inner batches only count down; the outermost one does the work. The depth is 0 during the
    // loop, so an OnCreate that instantiates a template runs the loop again from inside: that run
    // finishes the list, passing over components already created, and clears it, and the outer
    // loop then ends.
    if (--batchDepth > 0) return;
    // Creation calls may build more objects; those are created in the same pass.
    for (std::size_t i = 0; i < batched.size(); ++i) TryCreate(*batched[i]);
    batched.clear();
}

bool World::HearsActivation(const GameObject& root, bool nowActive) const {
    for (const auto& c : root.components)
        if (nowActive || c->enableDelivered || routines.Owns(c.get())) return true;
    for (const Transform* child : root.transform().Children())
        if (HearsActivation(child->gameObject(), nowActive)) return true;
    return false;
}

void World::ActivationChanged(GameObject& root, bool nowActive) {
    // A figure built hidden inside a creation batch is common: then nothing needs telling, and the
    // walk below (which allocates) is skipped.
    if ((nowActive && batchDepth > 0) || !HearsActivation(root, nowActive)) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (GameObject* o : subtree) {
        // A child that is switched off itself stays inactive under an active parent.
        if (!o->IsActiveInHierarchy() && nowActive) continue;
        // Creation calls may add components, so walk by index.
        for (std::size_t i = 0; i < o->components.size(); ++i) {
            Component& c = *o->components[i];
            if (nowActive) {
                if (batchDepth > 0) continue;
                if (!c.created)
                    TryCreate(c);
                else
                    DeliverEnable(c);
            } else {
                DeliverDisable(c);
                // Done even when OnDisable was not due, since a component that is not enabled may
                // still own routines.
                routines.StopAll(&c);
            }
        }
    }
}

void World::Reparented(GameObject& object, bool wasActive) {
    // The move comes first, because TryCreate asks the object's scene whether it is activated. An
    // object that loses its parent stays in the scene it is in.
    if (Transform* p = object.trans.GetParent()) MoveToScene(object, p->gameObject().GetScene());
    const bool now = object.IsActiveInHierarchy();
    if (now != wasActive) ActivationChanged(object, now);
}

void World::Destroy(GameObject* object) {
    if (!object || object->destroying) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(*object, subtree);
    // Marking the whole subtree makes a later Destroy of a child do nothing. The objects stay
    // linked and keep getting their calls until ProcessDestroys runs.
    for (GameObject* o : subtree) o->destroying = true;
    destroyObjects.push_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->destroying) return;
    component->destroying = true;
    destroyComponents.push_back(component);
}

void World::RegisterTemplate(const std::string& name, TemplateBuilder builder) { templates[name] = std::move(builder); }

GameObject& World::Instantiate(const std::string& name, Transform* parent) {
    auto it = templates.find(name);
    if (it == templates.end()) throw std::invalid_argument("Template '" + name + "' is not registered.");
    // Closes after the builder has returned, so an OnCreate sees the finished template. Inside an
    // outer batch, the calls wait for that one.
    CreationBatch batch(*this);
    return it->second(*this, parent);
}

void World::ForEachObject(const std::function<void(GameObject&)>& fn) const {
    // A scene still being staged is not visited. The size is read again on each turn, as fn may
    // add objects.
    for (const Scene* s : {persistent.get(), active.get()})
        for (std::size_t i = 0; i < s->objects.size(); ++i) fn(*s->objects[i]);
}

// The persistent scene is searched first, so it wins when both scenes hold an active object of the
// same name.
GameObject* World::Find(std::string_view name) const {
    // Stops at the first: the scene's singletons stand near the start of the list.
    for (const Scene* s : {persistent.get(), active.get()})
        for (const auto& o : s->objects)
            if (o->name == name && o->IsActiveInHierarchy()) return o.get();
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (const Scene* s : {persistent.get(), active.get()})
        for (const auto& o : s->objects)
            if (o->tag == tag && o->IsActiveInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    ForEachObject([&](GameObject& o) {
        if (o.tag == tag && o.IsActiveInHierarchy()) out.push_back(&o);
    });
    return out;
}

void World::ProcessDestroys() {
    // OnDisable and OnDestroy may destroy more, so this repeats until nothing is queued. Moving
    // the queues into locals lets those requests collect in empty lists for the next round.
    while (!destroyObjects.empty() || !destroyComponents.empty()) {
        std::vector<GameObject*> roots = std::move(destroyObjects);
        std::vector<Component*> single = std::move(destroyComponents);
        destroyObjects.clear();
        destroyComponents.clear();

        std::vector<GameObject*> doomed;
        // A child queued before its parent appears twice here, once as its own root. The second
        // visit does nothing, because enableDelivered is already false and deleting is already
        // true.
        for (GameObject* r : roots) CollectSubtree(*r, doomed);
        for (GameObject* o : doomed) o->deleting = true;
        std::vector<Component*> dying = single;
        for (GameObject* o : doomed)
            for (auto& c : o->components)
                if (!c->deleting) dying.push_back(c.get());

        // Every disable before any destroy, as the objects leave together.
        for (Component* c : dying) DeliverDisable(*c);
        for (Component* c : dying) {
            routines.StopAll(c);
            if (c->created && !c->deleting) Call(*c, "OnDestroy", [&] { c->OnDestroy(); });
            c->deleting = true;
        }

        // The world's lists drop their raw pointers before the components are freed further down.
        std::erase_if(components, [](Component* c) { return c->deleting; });
        std::erase_if(batched, [](Component* c) { return c->deleting; });
        std::erase_if(pendingStarts, [](Component* c) { return c->deleting; });
        std::ranges::replace_if(startingNow, [](Component* c) { return c && c->deleting; }, nullptr);
        for (Component* c : single) {
            if (c->owner->deleting) continue;   // goes with its object below
            std::erase_if(c->owner->components, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        std::unordered_set<Scene*> scenes;
        for (GameObject* r : roots) {
            // Unlinks the root from a parent that may survive, which would otherwise keep a
            // pointer to a freed child. The scenes are noted now, while the roots can still be
            // read.
            r->trans.Detach();
            scenes.insert(&r->GetScene());
        }
        for (Scene* s : scenes)
            std::erase_if(s->objects, [](const std::unique_ptr<GameObject>& o) { return o->deleting; });
    }
}

// ---------------------------------------------------------------- frames

void World::RunPendingStarts() {
    for (;;) {
        // First frames marked "last" wait until no other component is waiting for its first frame.
        std::vector<Component*> rest;
        startingNow.clear();
        for (Component* c : pendingStarts) (!c->firstFrameLast ? startingNow : rest).push_back(c);
        // Marked components get their turn only when a pass finds no others. With A, B (last) and
        // C waiting, the first pass runs A and C; if A adds D, the second runs D and the third
        // runs B.
        if (startingNow.empty()) std::swap(startingNow, rest);
        if (startingNow.empty()) {
            pendingStarts.clear();
            return;
        }
        pendingStarts = std::move(rest);
        // By index: a destroy that runs at once (a scene unloaded) nulls its entries here.
        for (std::size_t i = 0; i < startingNow.size(); ++i) {
            Component* c = startingNow[i];
            if (!c) continue;
            // Cleared even when the first frame is skipped below: a component disabled while
            // waiting gives up its place, and DeliverEnable queues it again later.
            c->startQueued = false;
            if (c->started || !c->enableDelivered) continue;
            c->started = true;
            Call(*c, "OnFirstFrame", [&] { c->OnFirstFrame(); });
        }
        startingNow.clear();
    }
}

void World::Step() {
    inFrame = true;
    time.Advance();
    BeforeInput.Invoke();
    input.BeginFrame();
    BeforeFrame.Invoke();
    RunPendingStarts();
    // Walked by index, as OnFrame may add components and reallocate the list. Those added here are
    // not started yet, so both loops pass over them until the next frame.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i];
        if (c->started && c->enableDelivered) Call(*c, "OnFrame", [&] { c->OnFrame(); });
    }
    routines.ResumeFrame();
    AfterFrame.Invoke();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i];
        if (c->started && c->enableDelivered) Call(*c, "OnLateFrame", [&] { c->OnLateFrame(); });
    }
    Render.Invoke();
    routines.ResumeEndOfFrame();
    ProcessDestroys();
    // Still counts as inside the frame, so a LoadScene called from the new scene's OnCreate waits
    // for the next Step instead of starting a load within this one.
    ProcessSceneLoads();
    inFrame = false;
}

// Sent at once, not held for a frame, and also to enabled components still waiting for their first
// frame.
void World::SendFocus(bool hasFocus) {
    for (std::size_t i = 0; i < components.size(); ++i)
        if (Component* c = components[i]; c->enableDelivered) Call(*c, "OnFocus", [&] { c->OnFocus(hasFocus); });
}

void World::SendPause(bool paused) {
    for (std::size_t i = 0; i < components.size(); ++i)
        if (Component* c = components[i]; c->enableDelivered) Call(*c, "OnPause", [&] { c->OnPause(paused); });
}

void World::Shutdown() {
    // OnQuit goes out while the scenes are still whole, and only to components whose OnEnable is
    // in force. The destructor repeats the unloads below, which have nothing to do on a scene
    // already emptied.
    for (std::size_t i = 0; i < components.size(); ++i)
        if (Component* c = components[i]; c->enableDelivered) Call(*c, "OnQuit", [&] { c->OnQuit(); });
    DiscardPendingLoad();
    UnloadScene(*active);
    UnloadScene(*persistent);
}

} // namespace platform
