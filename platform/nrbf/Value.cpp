/*
 * Turns the variant inside a Value into the typed node that a caller expects, or fails with a
 * FormatError. The accessors test the node's Kind before the static_cast, since the variant knows
 * only Object*. The variants ending in OrNull let null through as nullptr and fail on the rest,
 * and Describe supplies the "found" half of the messages.
 */
#include "platform/nrbf/Value.h"

#include "platform/nrbf/ArrayObject.h"
#include "platform/nrbf/ClassObject.h"
#include "platform/nrbf/FormatError.h"
#include "platform/nrbf/StringObject.h"

namespace platform::nrbf {

Value::Value(Object* object) {
    // A null pointer leaves the variant empty, so IsObject implies a pointer that is not null; the
    // accessors dereference it without another test.
    if (object) content = object;
}

void Value::NotA(const char* expected) const {
    throw FormatError(std::string("expected ") + expected + ", found " + Describe());
}

const std::string& Value::AsString() const {
    // Other kinds have already failed inside AsStringOrNull, so only null reaches the throw below.
    if (const std::string* text = AsStringOrNull()) return *text;
    throw FormatError("expected a string, found null");
}

const std::string* Value::AsStringOrNull() const {
    if (IsNull()) return nullptr;
    if (IsObject() && std::get<Object*>(content)->Kind() == ObjectKind::String)
        return &static_cast<const StringObject*>(std::get<Object*>(content))->Text();
    throw FormatError("expected a string, found " + Describe());
}

const ClassObject& Value::AsClass() const {
    if (IsObject() && std::get<Object*>(content)->Kind() == ObjectKind::Class)
        return *static_cast<const ClassObject*>(std::get<Object*>(content));
    throw FormatError("expected a class instance, found " + Describe());
}

const ClassObject& Value::AsClass(std::string_view className) const {
    const ClassObject& object = AsClass();
    // Only the name is compared, not the library. Asking for DataItem on an Int32 fails earlier,
    // in AsClass, with "expected a class instance, found Int32".
    if (object.Name() != className)
        throw FormatError("expected class " + std::string(className) + ", found " + Describe());
    return object;
}

const ClassObject* Value::AsClassOrNull(std::string_view className) const {
    return IsNull() ? nullptr : &AsClass(className);
}

const ArrayObject& Value::AsArray() const {
    if (IsObject() && std::get<Object*>(content)->Kind() == ObjectKind::Array)
        return *static_cast<const ArrayObject*>(std::get<Object*>(content));
    throw FormatError("expected an array, found " + Describe());
}

const ArrayObject* Value::AsArrayOrNull() const { return IsNull() ? nullptr : &AsArray(); }

std::string Value::Describe() const {
    if (IsNull()) return "null";
    if (const Primitive* primitive = std::get_if<Primitive>(&content))
        return std::string(PrimitiveName(primitive->Kind()));
    const Object* object = std::get<Object*>(content);
    switch (object->Kind()) {
        case ObjectKind::Class:
            return "class " + Type::NameOf(*object);
        case ObjectKind::Array:
            return "array " + Type::NameOf(*object);
        case ObjectKind::String:
            break;
    }
    return "string";
}

}  // namespace platform::nrbf
