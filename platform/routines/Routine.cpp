/*
 * Passes control between a routine and the child it awaits, and records in the promise what a
 * suspended routine waits for, where the runner reads it.
 */
#include "platform/routines/Routine.h"

#include "platform/core/World.h"

namespace platform {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    // A finished child hands control straight back to the routine awaiting it.
    if (auto parent = h.promise().parent) return parent;
    return std::noop_coroutine();
}

void Routine::WaitAwaiter::await_suspend(Handle) noexcept {
    const TimeState& t = World::Get().time;
    wait.frame = t.frameCount;
    // A wait of 2 seconds begun at time 10 gets deadline 12.
    if (wait.kind == RoutineWait::Kind::ScaledSeconds) wait.deadline = t.time + wait.seconds;
    if (wait.kind == RoutineWait::Kind::RealSeconds) wait.deadline = t.realtime + wait.seconds;
    promise->wait = std::move(wait);
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle awaiting) noexcept {
    parent = awaiting;
    child.promise().parent = parent;
    parent.promise().child = child;
    parent.promise().wait = RoutineWait(RoutineWait::Kind::Child);
    // Returning the child's handle starts it at once, without nesting another resume.
    return child;
}

void Routine::ChildAwaiter::await_resume() {
    if (!child) return;
    Handle finished = std::exchange(child, {});
    // Copied out first, because destroying the frame destroys the promise holding it.
    auto error = finished.promise().error;
    // Unset when await_ready skipped the suspension.
    if (parent) {
        parent.promise().child = {};
        parent.promise().wait = {};
    }
    finished.destroy();
    if (error) std::rethrow_exception(error);
}

} // namespace platform
