#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/routines/Routine.h"

namespace platform {

class Component;

// Names one started routine; stays valid (and says "not running") after it ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

private:
    friend class RoutineRunner;
    struct Token {
        bool running = true;
    };
    explicit RoutineHandle(std::shared_ptr<Token> t) : token(std::move(t)) {}
    std::shared_ptr<Token> token;
};

// Runs the routines of one world: resumes each whose wait is over, once per frame
// after the per-frame calls, and the end-of-frame waits after drawing.
class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    // Runs the routine at once up to its first wait.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component* owner);
    bool Owns(const Component* owner) const { return owned.contains(owner); }

    void ResumeFrame();      // after the per-frame calls
    void ResumeEndOfFrame(); // at the end of the frame
    std::size_t Count() const;

private:
    struct Entry {
        Component* owner;
        Routine::Handle top;
        std::shared_ptr<RoutineHandle::Token> token;
        bool running = false;   // inside a resume right now
        bool stopped = false;
    };
    void Resume(Entry& entry);
    void Sweep();
    static Routine::Handle Leaf(Routine::Handle top);
    static bool Ready(const RoutineWait& wait, bool endOfFrame);

    std::vector<std::unique_ptr<Entry>> entries;
    // Entries per owner: stopping the routines of a component that has none (most of those a
    // scene teardown destroys) looks at no entry.
    std::unordered_map<const Component*, std::size_t> owned;
    int depth = 0;   // resumes in progress: entries are only erased at depth 0
};

} // namespace platform
