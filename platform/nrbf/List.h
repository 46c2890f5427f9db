#pragma once

#include "platform/nrbf/Graph.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform::nrbf {

// What every list of one element type shares: its class layout, made once
// for as many lists as a graph holds.
class ListShape {
public:
    explicit ListShape(Type element);
    const Type& Element() const { return element; }
    // System.Collections.Generic.List`1 of the element type, declared.
    Type ListType() const { return Type::SystemClass(layout->Name()); }

private:
    friend class List;
    Type element;
    std::shared_ptr<ClassLayout> layout;
    std::string emptyKey;
};

// System.Collections.Generic.List`1: members _items (an array whose length is
// the capacity), _size and _version.
class List {
public:
    static std::string ClassName(const Type& element);
    static Type TypeOf(const Type& element);

    // A list as `items.size()` calls of Add leave it: capacity 0, 4, 8, 16, ...
    // and version = count. An empty list shares its graph's one empty array
    // of that element type, as all never-filled lists of the platform do.
    static ClassObject& Make(Graph& graph, const Type& element, std::vector<Value> items);
    static ClassObject& Make(Graph& graph, const ListShape& shape, std::vector<Value> items);
    // With an explicit capacity (at least the count) and version; the spare
    // slots hold the element type's default (0, false, null, enumeration 0),
    // so a list of any other value type needs capacity == count.
    static ClassObject& Make(Graph& graph, const Type& element, std::vector<Value> items, std::int32_t capacity,
                             std::int32_t version);
    static ClassObject& Make(Graph& graph, const ListShape& shape, std::vector<Value> items, std::int32_t capacity,
                             std::int32_t version);

    // The same as `count` calls of Add leave it, item i set in place to itemAt(i), in order: no
    // list of items is made first.
    template <class ItemAt>
    static ClassObject& Make(Graph& graph, const ListShape& shape, std::size_t count, ItemAt&& itemAt) {
        std::span<Value> items;
        ClassObject& list = WithItems(graph, shape, count, CapacityFor(count), static_cast<std::int32_t>(count), items);
        for (std::size_t i = 0; i < count; ++i) items[i] = itemAt(i);
        return list;
    }

    // The capacity that `count` calls of Add leave.
    static std::int32_t CapacityFor(std::size_t count);

    // The first _size items; fails with FormatError when the value is no
    // list or its members do not agree.
    static std::span<const Value> Items(const Value& list);

private:
    // The list with `count` null items and the element type's default in its spare slots; `items`
    // is set to the first `count`.
    static ClassObject& WithItems(Graph& graph, const ListShape& shape, std::size_t count, std::int32_t capacity,
                                  std::int32_t version, std::span<Value>& items);
};

}  // namespace platform::nrbf
