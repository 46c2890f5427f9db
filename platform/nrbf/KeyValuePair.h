#pragma once

#include "platform/nrbf/Graph.h"

#include <string>

namespace platform::nrbf {

// System.Collections.Generic.KeyValuePair`2: a value type with members key
// and value.
class KeyValuePair {
public:
    static std::string ClassName(const Type& key, const Type& value);
    static ClassObject& Make(Graph& graph, const Type& keyType, const Type& valueType, Value key, Value value);
};

}  // namespace platform::nrbf
