#pragma once

#include <unordered_set>
#include <vector>

namespace platform {

// The enabled components of one kind, in the order they were enabled. A removal is only noted and
// the list is compacted when it is next read, so that a scene teardown that disables thousands of
// them one by one costs one pass instead of one pass each.
template <class T>
class EnabledList {
public:
    void Add(T& item) {
        if (removed.contains(&item)) Compact();  // keeps "enabled again" at the end
        items.push_back(&item);
    }
    void Remove(T& item) { removed.insert(&item); }
    const std::vector<T*>& Items() const {
        Compact();
        return items;
    }

private:
    void Compact() const {
        if (removed.empty()) return;
        std::erase_if(items, [this](T* item) { return removed.contains(item); });
        removed.clear();
    }

    mutable std::vector<T*> items;
    mutable std::unordered_set<T*> removed;
};

}  // namespace platform
