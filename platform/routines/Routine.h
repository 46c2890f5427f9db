#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

// What a suspended routine waits for. Every wait lasts at least until the next
// frame, except the end of the current frame.
struct RoutineWait {
    enum class Kind { None, Frame, ScaledSeconds, RealSeconds, Until, EndOfFrame, Child };
    Kind kind = Kind::None;
    double seconds = 0;     // duration, turned into a deadline when the routine suspends
    double deadline = 0;
    std::int64_t frame = 0; // the frame in which the routine suspended
    std::function<bool()> condition;

    RoutineWait() = default;
    explicit RoutineWait(Kind k, double s = 0) : kind(k), seconds(s) {}
};

// co_await NextFrame(): resume in the next frame, after the per-frame calls.
inline RoutineWait NextFrame() { return RoutineWait(RoutineWait::Kind::Frame); }
// Scaled seconds: stands still while the time scale is 0.
inline RoutineWait WaitSeconds(double s) { return RoutineWait(RoutineWait::Kind::ScaledSeconds, s); }
// Real seconds: runs on while the game is frozen.
inline RoutineWait WaitRealtime(double s) { return RoutineWait(RoutineWait::Kind::RealSeconds, s); }
// Checked once per frame from the next frame on.
inline RoutineWait WaitUntil(std::function<bool()> condition) {
    RoutineWait w(RoutineWait::Kind::Until);
    w.condition = std::move(condition);
    return w;
}
inline RoutineWait WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}
// After the late per-frame calls and drawing of the current frame.
inline RoutineWait WaitEndOfFrame() { return RoutineWait(RoutineWait::Kind::EndOfFrame); }

// A resumable routine written as a C++20 coroutine. It is started by a component
// (Component::StartRoutine), which owns it: it stops when the component is
// destroyed or its object is deactivated. A routine may co_await another routine,
// which runs at once and resumes the caller when it ends.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct WaitAwaiter {
        RoutineWait wait;
        promise_type* promise = nullptr;
        bool await_ready() noexcept { return false; }
        void await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct ChildAwaiter {
        Handle child;
        Handle parent;
        bool await_ready() noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume();
        ~ChildAwaiter() {
            if (child) child.destroy();
        }
    };

    struct promise_type {
        RoutineWait wait;
        Handle child;                    // the routine this one awaits
        std::coroutine_handle<> parent;  // the routine awaiting this one
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        WaitAwaiter await_transform(RoutineWait w) { return {std::move(w), this}; }
        ChildAwaiter await_transform(Routine&& r) { return {std::exchange(r.handle, {}), {}}; }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle) handle.destroy();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    Handle Release() { return std::exchange(handle, {}); }

private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

} // namespace platform
