/*
 * Passes a component's requests on to its world: enabling goes through the world's delivery calls,
 * and routines run in its runner with the component as their key. Delayed calls are routines too,
 * so StopAllRoutines also ends them. Apart from destruction, this needs the owner, which is null
 * until the component is attached, so a constructor must not use it.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/core/World.h"

namespace platform {

namespace {
// The function is taken by value so that it lives in the coroutine's frame; a reference would
// dangle once Invoke has returned.
Routine CallLater(std::function<void()> fn, float delay) {
    co_await WaitSeconds(delay);
    fn();
}
} // namespace

Component::~Component() {
    if (World* w = World::TryGet()) w->Routines().StopAll(this);
}

Transform& Component::transform() const { return owner->transform(); }

bool Component::IsActiveAndEnabled() const { return enableDelivered; }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    // Changed before the world is told, so code run by the delivery reads the new value.
    enabled = value;
    World& w = owner->GetWorld();
    if (value)
        w.DeliverEnable(*this);
    else
        w.DeliverDisable(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The object's activity counts here, not the component's own enabled flag.
    if (!owner->IsActiveInHierarchy() || destroying) {
        Log::Error("Routine of " + TypeName(typeid(*this)) + " on '" + owner->name +
                   "' could not start: the object is inactive or being destroyed.");
        return {};
    }
    return owner->GetWorld().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) { owner->GetWorld().Routines().Stop(handle); }

void Component::StopAllRoutines() { owner->GetWorld().Routines().StopAll(this); }

void Component::Invoke(std::function<void()> fn, float delaySeconds) {
    // Drops the handles of finished calls, so that a component that keeps invoking does not grow
    // the list without end.
    std::erase_if(invokes, [](const RoutineHandle& h) { return !h.IsRunning(); });
    invokes.push_back(StartRoutine(CallLater(std::move(fn), delaySeconds)));
}

void Component::CancelInvoke() {
    for (const auto& h : invokes) StopRoutine(h);
    invokes.clear();
}

} // namespace platform
