/*
 * Represents an enumeration value as a value-type instance whose single Int32 member value__ holds
 * the number, and reads that number back by class name. The Make that takes a type builds a new
 * layout on each call, so code that writes many values of one enumeration should call Layout once
 * and pass the result.
 */
#include "platform/nrbf/Enum.h"

#include <stdexcept>

namespace platform::nrbf {

ClassObject& Enum::Make(Graph& graph, const Type& enumType, std::int32_t value) {
    return Make(graph, Layout(enumType), value);
}

std::shared_ptr<ClassLayout> Enum::Layout(const Type& enumType) {
    if (enumType.binary != BinaryType::Class) throw std::invalid_argument("nrbf: an enumeration type is a Class type");
    return ClassLayout::Make(enumType.className, enumType.library, {{"value__", Type::Int32()}});
}

ClassObject& Enum::Make(Graph& graph, const std::shared_ptr<ClassLayout>& layout, std::int32_t value) {
    ClassObject& instance = graph.NewInstance(layout, true);
    instance.ValueAt(0) = Primitive::Int32(value);
    return instance;
}

std::int32_t Enum::Read(const Value& value, std::string_view enumName) {
    return value.AsClass(enumName).Get<std::int32_t>("value__");
}

}  // namespace platform::nrbf
