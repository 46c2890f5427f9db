#include "platform/nrbf/Enum.h"

#include <stdexcept>

namespace platform::nrbf {

ClassObject& Enum::Make(Graph& graph, const Type& enumType, std::int32_t value) {
    if (enumType.binary != BinaryType::Class) throw std::invalid_argument("nrbf: an enumeration type is a Class type");
    return graph.NewStruct(enumType.className, enumType.library).Add("value__", Primitive::Int32(value));
}

std::int32_t Enum::Read(const Value& value, std::string_view enumName) {
    return value.AsClass(enumName).Get<std::int32_t>("value__");
}

}  // namespace platform::nrbf
