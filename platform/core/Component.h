#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineRunner.h"

namespace platform {

class GameObject;
class Transform;

// Behaviour attached to a game object. The world calls, in this order:
//   OnCreate (once, when the object is first active; all creations of a scene load
//   or a template instance run before any first frame), OnEnable,
//   OnFirstFrame (once, at the start of the first frame in which it is enabled),
//   OnFrame and OnLateFrame (every frame while enabled), OnDisable, OnDestroy
//   (at the end of the frame of the Destroy call). OnFocus, OnPause and OnQuit
//   come from the application; OnMessage from GameObject::SendMessage.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();
    // Calls fn after delaySeconds of scaled time, unless cancelled or the component stops.
    void Invoke(std::function<void()> fn, float delaySeconds);
    void CancelInvoke();

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnFocus(bool) {}
    virtual void OnPause(bool) {}
    virtual void OnQuit() {}
    virtual void OnMessage(std::string_view) {}

protected:
    // Makes this component's first frame run after those of every other component
    // that starts in the same frame.
    void SetFirstFrameLast(bool value) { firstFrameLast = value; }

private:
    friend class GameObject;
    friend class World;

    GameObject* owner = nullptr;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool enableDelivered = false; // OnEnable ran and OnDisable is owed
    bool firstFrameLast = false;
    bool startQueued = false;
    bool destroying = false;
    bool deleting = false;
    std::vector<RoutineHandle> invokes;
};

} // namespace platform
