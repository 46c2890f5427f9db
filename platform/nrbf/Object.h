#pragma once

#include <cstdint>

namespace platform::nrbf {

enum class ObjectKind : std::uint8_t { Class, Array, String };

// A node of the object graph: a class instance, an array or a string. The
// Graph owns every node; values point at them.
class Object {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectKind Kind() const { return kind; }
    // Its place among the nodes of the graph that made it.
    std::uint32_t Slot() const { return slot; }

protected:
    explicit Object(ObjectKind kind) : kind(kind) {}

private:
    friend class Graph;
    ObjectKind kind;
    std::uint32_t slot = 0;
};

}  // namespace platform::nrbf
