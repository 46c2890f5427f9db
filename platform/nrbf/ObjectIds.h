#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace platform::nrbf {

class Object;

// The objects of a stream by id. The platform numbers them densely from 1
// (value types from -1 down), so small ids sit in arrays; any others, which
// only a hand-made file has, in a map.
class ObjectIds {
public:
    // Ids up to `denseLimit` in size go into the arrays.
    explicit ObjectIds(std::size_t denseLimit) : denseLimit(denseLimit) {}

    // False when the id is taken.
    bool Add(std::int32_t id, Object& object);
    Object* Find(std::int32_t id) const;

private:
    static std::size_t Magnitude(std::int32_t id);

    std::size_t denseLimit;
    std::vector<Object*> positive;
    std::vector<Object*> negative;
    std::unordered_map<std::int32_t, Object*> sparse;
};

}  // namespace platform::nrbf
