#pragma once

#include "platform/nrbf/Primitive.h"

#include <string>
#include <string_view>
#include <variant>

namespace platform::nrbf {

class ArrayObject;
class ClassObject;
class Object;

// What a member or an array element holds: null, a primitive, or a node of
// the graph (a class instance, an array or a string). The accessors fail with
// FormatError when the value is something else.
class Value {
public:
    Value() = default;
    Value(Primitive primitive) : content(std::move(primitive)) {}
    // A null pointer is the null value.
    Value(Object* object);

    bool IsNull() const { return std::holds_alternative<std::monostate>(content); }
    bool IsPrimitive() const { return std::holds_alternative<Primitive>(content); }
    bool IsObject() const { return std::holds_alternative<Object*>(content); }

    const Primitive& AsPrimitive() const {
        if (const Primitive* primitive = std::get_if<Primitive>(&content)) [[likely]]
            return *primitive;
        NotA("a primitive");
    }
    // The node, or nullptr for null; fails on a primitive.
    Object* AsObjectOrNull() const {
        if (Object* const* object = std::get_if<Object*>(&content)) return *object;
        if (IsPrimitive()) [[unlikely]]
            NotA("an object");
        return nullptr;
    }
    // The primitive or the node, nullptr when the value holds something else; these do not fail.
    const Primitive* PrimitiveOrNull() const { return std::get_if<Primitive>(&content); }
    Object* ObjectOrNull() const {
        Object* const* object = std::get_if<Object*>(&content);
        return object ? *object : nullptr;
    }

    bool AsBoolean() const { return AsPrimitive().AsBoolean(); }
    std::uint8_t AsByte() const { return AsPrimitive().AsByte(); }
    char16_t AsChar() const { return AsPrimitive().AsChar(); }
    const std::string& AsDecimal() const { return AsPrimitive().AsDecimal(); }
    double AsDouble() const { return AsPrimitive().AsDouble(); }
    std::int16_t AsInt16() const { return AsPrimitive().AsInt16(); }
    std::int32_t AsInt32() const { return AsPrimitive().AsInt32(); }
    std::int64_t AsInt64() const { return AsPrimitive().AsInt64(); }
    std::int8_t AsSByte() const { return AsPrimitive().AsSByte(); }
    float AsSingle() const { return AsPrimitive().AsSingle(); }
    std::int64_t AsTimeSpan() const { return AsPrimitive().AsTimeSpan(); }
    DateTime AsDateTime() const { return AsPrimitive().AsDateTime(); }
    std::uint16_t AsUInt16() const { return AsPrimitive().AsUInt16(); }
    std::uint32_t AsUInt32() const { return AsPrimitive().AsUInt32(); }
    std::uint64_t AsUInt64() const { return AsPrimitive().AsUInt64(); }

    // A string; null fails.
    const std::string& AsString() const;
    // A string, or nullptr for null.
    const std::string* AsStringOrNull() const;
    // A class instance; null fails. With a name, the class must have it.
    const ClassObject& AsClass() const;
    const ClassObject& AsClass(std::string_view className) const;
    const ClassObject* AsClassOrNull(std::string_view className) const;
    const ArrayObject& AsArray() const;
    const ArrayObject* AsArrayOrNull() const;

    // The value as the C++ type that stands for a primitive type: bool,
    // std::uint8_t, char16_t, double, std::int16_t, std::int32_t, std::int64_t,
    // std::int8_t, float, DateTime, std::uint16_t, std::uint32_t, std::uint64_t,
    // or std::string (a string that is not null).
    template <class T>
    T As() const;

    // "null", "Int32", "string", "class DataItem", "array DataItem[]": for messages.
    std::string Describe() const;

private:
    [[noreturn]] void NotA(const char* expected) const;

    std::variant<std::monostate, Primitive, Object*> content;
};

template <>
inline bool Value::As<bool>() const {
    return AsBoolean();
}
template <>
inline std::uint8_t Value::As<std::uint8_t>() const {
    return AsByte();
}
template <>
inline char16_t Value::As<char16_t>() const {
    return AsChar();
}
template <>
inline double Value::As<double>() const {
    return AsDouble();
}
template <>
inline std::int16_t Value::As<std::int16_t>() const {
    return AsInt16();
}
template <>
inline std::int32_t Value::As<std::int32_t>() const {
    return AsInt32();
}
template <>
inline std::int64_t Value::As<std::int64_t>() const {
    return AsInt64();
}
template <>
inline std::int8_t Value::As<std::int8_t>() const {
    return AsSByte();
}
template <>
inline float Value::As<float>() const {
    return AsSingle();
}
template <>
inline DateTime Value::As<DateTime>() const {
    return AsDateTime();
}
template <>
inline std::uint16_t Value::As<std::uint16_t>() const {
    return AsUInt16();
}
template <>
inline std::uint32_t Value::As<std::uint32_t>() const {
    return AsUInt32();
}
template <>
inline std::uint64_t Value::As<std::uint64_t>() const {
    return AsUInt64();
}
template <>
inline std::string Value::As<std::string>() const {
    return AsString();
}

}  // namespace platform::nrbf
