/*
 * Builds a pair as a struct with an empty library, adding key before value, under a class name
 * that spells out the qualified names of both type arguments.
 */
#include "platform/nrbf/KeyValuePair.h"

namespace platform::nrbf {

std::string KeyValuePair::ClassName(const Type& key, const Type& value) {
    return "System.Collections.Generic.KeyValuePair`2[[" + key.QualifiedName() + "],[" + value.QualifiedName() + "]]";
}

ClassObject& KeyValuePair::Make(Graph& graph, const Type& keyType, const Type& valueType, Value key, Value value) {
    return graph.NewStruct(ClassName(keyType, valueType), "")
        .Add("key", keyType, std::move(key))
        .Add("value", valueType, std::move(value));
}

}  // namespace platform::nrbf
