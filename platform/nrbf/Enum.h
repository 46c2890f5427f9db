#pragma once

#include "platform/nrbf/Graph.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace platform::nrbf {

// An enumeration value: a value-type instance of the enumeration's class with
// one member, value__.
class Enum {
public:
    static ClassObject& Make(Graph& graph, const Type& enumType, std::int32_t value);
    // The layout that all values of an enumeration share.
    static std::shared_ptr<ClassLayout> Layout(const Type& enumType);
    static ClassObject& Make(Graph& graph, const std::shared_ptr<ClassLayout>& layout, std::int32_t value);
    // Fails with FormatError unless the value is an instance of that enumeration.
    static std::int32_t Read(const Value& value, std::string_view enumName);
};

}  // namespace platform::nrbf
