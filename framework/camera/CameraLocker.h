#pragma once

#include <set>

// The reasons for which camera input is suspended; each is held once.
class CameraLocker {
public:
    enum class LockType { TUTORIAL = 0, POPUP = 1, CONNECTION = 2 };

    void AddLock(LockType type) { locks.insert(type); }
    void RemoveLock(LockType type) { locks.erase(type); }
    bool IsUnlocked() const { return locks.empty(); }
    bool Holds(LockType type) const { return locks.contains(type); }

private:
    std::set<LockType> locks;
};
