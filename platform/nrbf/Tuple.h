#pragma once

#include "platform/nrbf/Graph.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform::nrbf {

// System.Tuple`N: a reference type with members m_Item1 ... m_ItemN.
class Tuple {
public:
    static std::string ClassName(const std::vector<Type>& items);
    static Type TypeOf(const std::vector<Type>& items);
    static ClassObject& Make(Graph& graph, const std::vector<Type>& types, std::vector<Value> items);
    // The layout that all tuples of these item types share.
    static std::shared_ptr<ClassLayout> Layout(const std::vector<Type>& types);
    static ClassObject& Make(Graph& graph, const std::shared_ptr<ClassLayout>& layout, std::vector<Value> items);
    // The items in order; fails with FormatError unless the value is a tuple
    // of `count` items.
    static std::span<const Value> Items(const Value& tuple, std::size_t count);
};

}  // namespace platform::nrbf
