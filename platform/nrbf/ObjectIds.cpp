/*
 * Finds objects by stream id without owning them. Add and Find choose the store by the same test,
 * so an id is looked up where it was put: an array per sign up to denseLimit, the map beyond it.
 */
#include "platform/nrbf/ObjectIds.h"

#include <algorithm>

namespace platform::nrbf {

std::size_t ObjectIds::Magnitude(std::int32_t id) {
    // Widening before negating matters for -2147483648, whose magnitude does not fit in 32 bits.
    return id < 0 ? static_cast<std::size_t>(-static_cast<std::int64_t>(id)) : static_cast<std::size_t>(id);
}

bool ObjectIds::Add(std::int32_t id, Object& object) {
    std::size_t index = Magnitude(id);
    if (index > denseLimit) return sparse.emplace(id, &object).second;
    std::vector<Object*>& dense = id < 0 ? negative : positive;
    // Ids come in counting up: grow by doubling, not by one.
    if (index >= dense.size()) dense.resize(std::max(index + 1, dense.size() * 2));
    if (dense[index]) return false;
    dense[index] = &object;
    return true;
}

Object* ObjectIds::Find(std::int32_t id) const {
    std::size_t index = Magnitude(id);
    if (index > denseLimit) {
        auto found = sparse.find(id);
        return found == sparse.end() ? nullptr : found->second;
    }
    const std::vector<Object*>& dense = id < 0 ? negative : positive;
    return index < dense.size() ? dense[index] : nullptr;
}

}  // namespace platform::nrbf
