#pragma once

#include <set>
#include <utility>

// The reasons for which camera input is suspended. Each lock is owned by whoever added it (a
// popup, the tutorial, the connection freeze) and only its owner removes it, so closing one popup
// never frees the camera under another that still holds its lock. An owner holds a reason once.
class CameraLocker {
public:
    enum class LockType { TUTORIAL = 0, POPUP = 1, CONNECTION = 2 };

    void AddLock(LockType type, const void* owner) { locks.emplace(type, owner); }
    void RemoveLock(LockType type, const void* owner) { locks.erase({type, owner}); }
    bool IsUnlocked() const { return locks.empty(); }
    bool Holds(LockType type) const {
        const auto it = locks.lower_bound({type, nullptr});
        return it != locks.end() && it->first == type;
    }
    bool Holds(LockType type, const void* owner) const { return locks.contains({type, owner}); }

private:
    std::set<std::pair<LockType, const void*>> locks;
};
