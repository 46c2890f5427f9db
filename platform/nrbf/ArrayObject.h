#pragma once

#include "platform/nrbf/Object.h"
#include "platform/nrbf/Type.h"
#include "platform/nrbf/Value.h"

#include <cstdint>
#include <memory_resource>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::nrbf {

// An array: its element type, shape, lengths and lower bounds, and its
// elements, the last index running fastest.
class ArrayObject final : public Object {
public:
    // The elements and lengths live in `memory` (a graph's blocks); the element type is one the
    // graph keeps (Graph::KeepType), shared by all its arrays of that type.
    ArrayObject(const Type& elementType, BinaryArrayType shape, std::span<const std::int32_t> lengths,
                std::span<const std::int32_t> lowerBounds = {},
                std::pmr::memory_resource* memory = std::pmr::get_default_resource());

    const Type& ElementType() const { return *elementType; }
    BinaryArrayType Shape() const { return shape; }
    std::size_t Rank() const { return lengths.size(); }
    std::span<const std::int32_t> Lengths() const { return lengths; }
    // Empty unless the shape is one of the offset forms.
    std::span<const std::int32_t> LowerBounds() const { return lowerBounds; }
    // The number of elements that the lengths call for.
    std::size_t ExpectedSize() const;

    std::size_t Size() const { return elements.size(); }
    const Value& At(std::size_t index) const { return elements.at(index); }
    // Of a two-dimensional array, counted from 0 whatever the lower bounds.
    const Value& At(std::size_t x, std::size_t y) const;
    const std::pmr::vector<Value>& Elements() const { return elements; }
    std::pmr::vector<Value>& Elements() { return elements; }

    // "DataItem[]", "DataMap+mapspace[,]", "System.Int32[][]".
    std::string FullName() const;
    // Whether FullName() is `name` followed by `suffix`, without building it.
    bool HasName(std::string_view name, std::string_view suffix) const;

private:
    const Type* elementType;
    BinaryArrayType shape;
    std::pmr::vector<std::int32_t> lengths;
    std::pmr::vector<std::int32_t> lowerBounds;
    std::pmr::vector<Value> elements;
};

}  // namespace platform::nrbf
