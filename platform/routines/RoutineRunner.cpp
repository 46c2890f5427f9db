/*
 * Holds started routines as entries and resumes the innermost routine of each one whose wait is
 * over. Finished children hand control back to their parents inside that same resume. Stopping
 * merely marks an entry and its token; Sweep destroys marked entries once no resume is in
 * progress, so a routine may stop itself or its owner's routines from its own body.
 */
#include "platform/routines/RoutineRunner.h"

#include <exception>
#include <typeinfo>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform {

bool RoutineHandle::IsRunning() const { return token && token->running; }

RoutineRunner::~RoutineRunner() {
    for (auto& e : entries) {
        // Handles share the token and may outlive the runner, so they must read "not running" from
        // here on.
        e->token->running = false;
        if (e->top) e->top.destroy();
    }
}

RoutineHandle RoutineRunner::Start(Component* owner, Routine routine) {
    auto entry = std::make_unique<Entry>();
    entry->owner = owner;
    entry->top = routine.Release();
    entry->token = std::make_shared<RoutineHandle::Token>();
    RoutineHandle handle(entry->token);
    // An empty Routine has nothing to run: the caller gets a handle that is already finished.
    if (!entry->top) {
        entry->token->running = false;
        return handle;
    }
    // The vector owns pointers, so this reference survives its growth when the routine starts
    // others while it runs.
    Entry& ref = *entry;
    entries.push_back(std::move(entry));
    ++owned[owner];
    Resume(ref);
    Sweep();
    return handle;
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
    if (!handle.token) return;
    for (auto& e : entries)
        if (e->token == handle.token) e->stopped = true;
    handle.token->running = false;
    Sweep();
}

void RoutineRunner::StopAll(const Component* owner) {
    if (!owned.contains(owner)) return;
    for (auto& e : entries)
        if (e->owner == owner) {
            e->stopped = true;
            e->token->running = false;
        }
    Sweep();
}

Routine::Handle RoutineRunner::Leaf(Routine::Handle top) {
    // Only the deepest child holds the wait that counts; resuming a parent whose child is
    // unfinished would break the chain.
    Routine::Handle h = top;
    while (h.promise().child) h = h.promise().child;
    return h;
}

bool RoutineRunner::Ready(const RoutineWait& w, bool endOfFrame) {
    using K = RoutineWait::Kind;
    // Skips the frame test below, so an end-of-frame wait can finish in the frame it began.
    if (endOfFrame) return w.kind == K::EndOfFrame;
    const TimeState& t = World::Get().time;
    // A wait begun in frame 7 is not ready before frame 8, even with a duration of 0 seconds.
    if (t.frameCount <= w.frame) return false;
    switch (w.kind) {
    case K::None:
    case K::Frame: return true;
    case K::ScaledSeconds: return t.time >= w.deadline;
    case K::RealSeconds: return t.realtime >= w.deadline;
    case K::Until: return w.condition();
    case K::EndOfFrame:
    case K::Child: return false;
    }
    return false;
}

void RoutineRunner::Resume(Entry& e) {
    ++depth;
    e.running = true;
    // A failure inside the body is kept in its promise and passed up to the top routine.
    Leaf(e.top).resume();
    e.running = false;
    --depth;
    if (auto error = e.top.promise().error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& ex) {
            Log::Error(std::string("Routine of ") + (e.owner ? typeid(*e.owner).name() : "?") +
                       " failed: " + ex.what());
        } catch (...) {
            Log::Error("Routine failed with an unknown error.");
        }
        e.stopped = true;
    }
    // A finished coroutine stays suspended at its end, which keeps the promise readable above
    // until Sweep destroys it.
    if (e.top.done()) e.stopped = true;
    if (e.stopped) e.token->running = false;
}

void RoutineRunner::ResumeFrame() {
    // Routines started during this pass wait for the next frame, so only the entries present now are visited.
    const std::size_t n = entries.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = *entries[i];
        if (e.stopped) continue;
        bool ready = false;
        // The condition of an Until wait is foreign code and runs outside any coroutine body, so
        // its exception is caught here and ends that routine alone.
        try {
            ready = Ready(Leaf(e.top).promise().wait, false);
        } catch (const std::exception& ex) {
            Log::Error(std::string("A routine's wait condition failed: ") + ex.what());
            e.stopped = true;
            e.token->running = false;
            continue;
        }
        if (ready) Resume(e);
    }
    Sweep();
}

void RoutineRunner::ResumeEndOfFrame() {
    const std::size_t n = entries.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = *entries[i];
        if (!e.stopped && Ready(Leaf(e.top).promise().wait, true)) Resume(e);
    }
    Sweep();
}

void RoutineRunner::Sweep() {
    // Destroying a frame that is still executing is undefined, so a nested call leaves the work to
    // a later sweep.
    if (depth > 0) return;
    std::erase_if(entries, [this](const std::unique_ptr<Entry>& e) {
        if (!e->stopped || e->running) return false;
        // A child still being awaited is destroyed along with this frame, by ChildAwaiter's
        // destructor.
        e->top.destroy();
        // The owner's record goes with its last entry, which lets StopAll return early for it.
        if (auto count = owned.find(e->owner); count != owned.end() && --count->second == 0) owned.erase(count);
        return true;
    });
}

std::size_t RoutineRunner::Count() const {
    std::size_t n = 0;
    for (auto& e : entries)
        if (!e->stopped) ++n;
    return n;
}

} // namespace platform
