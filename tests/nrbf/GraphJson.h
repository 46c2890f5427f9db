/*
 * Turns an object graph into JSON that tests can compare with an expected document. GraphToJson
 * starts at the root, and ValueToJson sends each value to the primitive, array or class
 * conversion, which call it again for nested values. They share the set of objects open on the
 * current path: meeting one of them again yields "<cycle>" and ends the recursion, while an object
 * that is merely shared is written out at each place.
 */
#pragma once

// A graph as JSON in the form that tools/nrbf-fixtures prints a deserialized
// graph: members by name, lists and arrays as arrays, dictionaries as arrays
// of [key, value], tuples as arrays, enumerations as numbers, floats widened
// to double, dates as {"kind", "ticks"}. Shared by the nrbf and interop tests.

#include "platform/nrbf/Dictionary.h"
#include "platform/nrbf/List.h"
#include "platform/nrbf/Tuple.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>
#include <string>

namespace nrbftest {

namespace nrbf = platform::nrbf;

// Encodes one UTF-16 unit in one, two or three bytes by its range. For example, 0xE9 gives 0xC3
// (0xC0 | 3) and 0xA9 (0x80 | 0x29).
inline std::string CodeUnitToUtf8(char16_t unit) {
    std::string text;
    if (unit < 0x80) {
        text += static_cast<char>(unit);
    } else if (unit < 0x800) {
        text += static_cast<char>(0xC0 | (unit >> 6));
        text += static_cast<char>(0x80 | (unit & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (unit >> 12));
        text += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (unit & 0x3F));
    }
    return text;
}

// JSON has no number for these values, and NaN would not compare equal even to itself; as text
// they can be matched against the expected file.
inline nlohmann::json DoubleToJson(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

inline nlohmann::json PrimitiveToJson(const nrbf::Primitive& primitive) {
    using nrbf::PrimitiveType;
    switch (primitive.Kind()) {
        case PrimitiveType::Boolean:
            return primitive.AsBoolean();
        case PrimitiveType::Byte:
            return primitive.AsByte();
        case PrimitiveType::Char:
            return CodeUnitToUtf8(primitive.AsChar());
        case PrimitiveType::Decimal:
            return primitive.AsDecimal();
        case PrimitiveType::Double:
            return DoubleToJson(primitive.AsDouble());
        case PrimitiveType::Int16:
            return primitive.AsInt16();
        case PrimitiveType::Int32:
            return primitive.AsInt32();
        case PrimitiveType::Int64:
            return primitive.AsInt64();
        case PrimitiveType::SByte:
            return primitive.AsSByte();
        case PrimitiveType::Single:
            return DoubleToJson(primitive.AsSingle());
        case PrimitiveType::TimeSpan:
            return {{"ticks", primitive.AsTimeSpan()}};
        case PrimitiveType::DateTime: {
            nrbf::DateTime date = primitive.AsDateTime();
            return {{"kind", static_cast<int>(date.kind)}, {"ticks", date.ticks}};
        }
        case PrimitiveType::UInt16:
            return primitive.AsUInt16();
        case PrimitiveType::UInt32:
            return primitive.AsUInt32();
        case PrimitiveType::UInt64:
            return primitive.AsUInt64();
        // Kinds without a case above become null.
        default:
            break;
    }
    return nullptr;
}

inline nlohmann::json ValueToJson(const nrbf::Value& value, std::set<const nrbf::Object*>& open);

inline nlohmann::json ItemsToJson(std::span<const nrbf::Value> items, std::set<const nrbf::Object*>& open) {
    nlohmann::json result = nlohmann::json::array();
    for (const nrbf::Value& item : items) result.push_back(ValueToJson(item, open));
    return result;
}

// Special forms are tried before the general one. Lists and dictionaries go through their helpers,
// so the output shows the items and not the private fields that store them.
inline nlohmann::json ClassToJson(const nrbf::Value& value, std::set<const nrbf::Object*>& open) {
    const nrbf::ClassObject& object = value.AsClass();
    const std::string& name = object.Name();
    // .NET keeps an enumeration's number in a single field called value__, so the object is
    // replaced by that number. Testing the count first keeps Members()[0] off a class without
    // members.
    if (object.MemberCount() == 1 && object.Layout().Members()[0].name == "value__")
        return ValueToJson(object.ValueAt(0), open);
    if (name.starts_with("System.Collections.Generic.List`1[[")) return ItemsToJson(nrbf::List::Items(value), open);
    if (name.starts_with("System.Collections.Generic.Dictionary`2[[")) {
        nlohmann::json result = nlohmann::json::array();
        for (const auto& entry : nrbf::Dictionary::Entries(value))
            result.push_back({ValueToJson(entry.key, open), ValueToJson(entry.value, open)});
        return result;
    }
    if (name.starts_with("System.Tuple`")) return ItemsToJson(object.Values(), open);
    nlohmann::json result = nlohmann::json::object();
    // Names and values run in parallel by index. The JSON object sorts its keys, so member order
    // plays no part in a comparison.
    for (std::size_t i = 0; i < object.MemberCount(); ++i)
        result[object.Layout().Members()[i].name] = ValueToJson(object.ValueAt(i), open);
    return result;
}

// Expects rank 1 or 2, as just the first two lengths are read. The first index is the outer one:
// lengths 2 and 3 give two arrays of three values.
inline nlohmann::json ArrayToJson(const nrbf::ArrayObject& array, std::set<const nrbf::Object*>& open) {
    if (array.Rank() == 1) return ItemsToJson(array.Elements(), open);
    nlohmann::json result = nlohmann::json::array();
    auto width = static_cast<std::size_t>(array.Lengths()[0]);
    auto height = static_cast<std::size_t>(array.Lengths()[1]);
    for (std::size_t x = 0; x < width; ++x) {
        nlohmann::json column = nlohmann::json::array();
        for (std::size_t y = 0; y < height; ++y) column.push_back(ValueToJson(array.At(x, y), open));
        result.push_back(column);
    }
    return result;
}

inline nlohmann::json ValueToJson(const nrbf::Value& value, std::set<const nrbf::Object*>& open) {
    if (value.IsNull()) return nullptr;
    if (value.IsPrimitive()) return PrimitiveToJson(value.AsPrimitive());
    // Null and primitives have returned by now, so there is an object to look at.
    const nrbf::Object* object = value.AsObjectOrNull();
    if (object->Kind() == nrbf::ObjectKind::String) return value.AsString();
    // Value types are held in place and cannot contain themselves, so they are not tracked. The
    // array test comes first because AsClass is meant for class objects.
    bool reference = object->Kind() == nrbf::ObjectKind::Array || !value.AsClass().IsValueType();
    if (reference && !open.insert(object).second) return "<cycle>";
    nlohmann::json result =
        object->Kind() == nrbf::ObjectKind::Array ? ArrayToJson(value.AsArray(), open) : ClassToJson(value, open);
    // Leaving the object takes it off the path. Without this, a list holding the same object twice
    // would show the second one as "<cycle>".
    if (reference) open.erase(object);
    return result;
}

inline nlohmann::json GraphToJson(const nrbf::Graph& graph) {
    std::set<const nrbf::Object*> open;
    return ValueToJson(nrbf::Value(graph.Root()), open);
}

}  // namespace nrbftest
