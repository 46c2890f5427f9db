/*
 * Describes what a member or array element is declared to hold, and decides which objects may go
 * there. The factories set just the fields their kind uses and leave the rest at their defaults,
 * which equality relies on. NameParts is the one source of type names: FullName and QualifiedName
 * build strings from it, and Admits compares its parts directly with an object's name.
 */
#include "platform/nrbf/Type.h"

#include "platform/nrbf/ArrayObject.h"
#include "platform/nrbf/ClassObject.h"
#include "platform/nrbf/StringObject.h"

#include <stdexcept>
#include <utility>

namespace platform::nrbf {

Type Type::Primitive(PrimitiveType type) {
    if (!IsValuePrimitive(type)) throw std::invalid_argument("nrbf: not a value primitive type");
    Type result;
    result.binary = BinaryType::Primitive;
    result.primitive = type;
    return result;
}

Type Type::Boolean() { return Primitive(PrimitiveType::Boolean); }
Type Type::Int32() { return Primitive(PrimitiveType::Int32); }
Type Type::Single() { return Primitive(PrimitiveType::Single); }
Type Type::DateTime() { return Primitive(PrimitiveType::DateTime); }

Type Type::String() {
    Type result;
    result.binary = BinaryType::String;
    return result;
}

// A default Type is object; the reader counts on this for members without a declared type.
Type Type::Object() { return Type{}; }

Type Type::SystemClass(std::string name) {
    Type result;
    result.binary = BinaryType::SystemClass;
    result.className = std::move(name);
    return result;
}

Type Type::Class(std::string name, std::string library) {
    Type result;
    result.binary = BinaryType::Class;
    result.className = std::move(name);
    result.library = std::move(library);
    return result;
}

Type Type::Enum(std::string name, std::string library) {
    // An enum is described as a library class, with the flag as the only difference.
    Type result = Class(std::move(name), std::move(library));
    result.isEnum = true;
    return result;
}

Type Type::ObjectArray() {
    Type result;
    result.binary = BinaryType::ObjectArray;
    return result;
}

Type Type::StringArray() {
    Type result;
    result.binary = BinaryType::StringArray;
    return result;
}

Type Type::PrimitiveArray(PrimitiveType type) {
    // Borrows the check on the primitive type, then switches the code to the array form.
    Type result = Primitive(type);
    result.binary = BinaryType::PrimitiveArray;
    return result;
}

// Picks the shortest form that can describe the array. Int32 with rank 1 becomes a PrimitiveArray,
// while DateTime with rank 1 or Int32 with rank 2 becomes a system class named after the element
// plus the suffix.
Type Type::ArrayOf(const Type& element, int rank) {
    if (rank < 1) throw std::invalid_argument("nrbf: array rank below 1");
    // One comma fewer than the rank: rank 1 gives [] and rank 3 gives [,,].
    std::string suffix = "[" + std::string(static_cast<std::size_t>(rank - 1), ',') + "]";
    if (rank == 1) {
        switch (element.binary) {
            case BinaryType::Object:
                return ObjectArray();
            case BinaryType::String:
                return StringArray();
            case BinaryType::Primitive:
                // The platform has no PrimitiveArray code for these three.
                if (element.primitive != PrimitiveType::Decimal && element.primitive != PrimitiveType::TimeSpan &&
                    element.primitive != PrimitiveType::DateTime)
                    return PrimitiveArray(element.primitive);
                break;
            default:
                break;
        }
    }
    // An array of a library class belongs to that class's library, so the library is carried over;
    // other arrays count as system types.
    if (element.binary == BinaryType::Class) return Class(element.className + suffix, element.library);
    return SystemClass(element.FullName() + suffix);
}

// Splits the name so that no string has to be built. The first part may view className, so the
// result is valid only while this Type lives unchanged. Arrays described as classes have their
// brackets inside className and an empty suffix.
std::pair<std::string_view, std::string_view> Type::NameParts() const {
    switch (binary) {
        case BinaryType::Primitive:
            return {SystemTypeName(primitive), {}};
        case BinaryType::String:
            return {"System.String", {}};
        case BinaryType::SystemClass:
        case BinaryType::Class:
            return {className, {}};
        case BinaryType::ObjectArray:
            return {"System.Object", "[]"};
        case BinaryType::StringArray:
            return {"System.String", "[]"};
        case BinaryType::PrimitiveArray:
            return {SystemTypeName(primitive), "[]"};
        case BinaryType::Object:
            break;
    }
    return {"System.Object", {}};
}

std::string Type::FullName() const {
    auto [name, suffix] = NameParts();
    std::string full(name);
    full += suffix;
    return full;
}

std::string Type::QualifiedName() const {
    // Only Class uses its library field; the other kinds belong to the system library.
    return FullName() + ", " + (binary == BinaryType::Class ? library : std::string(kSystemLibrary));
}

// The parameter is written nrbf::Object because Object alone means the factory function within
// this class.
std::string Type::NameOf(const nrbf::Object& object) {
    switch (object.Kind()) {
        case ObjectKind::Class:
            return static_cast<const ClassObject&>(object).Name();
        case ObjectKind::Array:
            return static_cast<const ArrayObject&>(object).FullName();
        case ObjectKind::String:
            break;
    }
    return "System.String";
}

// An object slot takes everything, and a primitive slot takes no object, since its value is stored
// directly. Otherwise the names must match exactly, without regard to base classes.
bool Type::Admits(const nrbf::Object& object) const {
    if (binary == BinaryType::Object) return true;
    if (binary == BinaryType::Primitive) return false;
    // Compared without building names: this runs for every reference.
    auto [name, suffix] = NameParts();
    std::string_view other = "System.String";
    switch (object.Kind()) {
        case ObjectKind::Class:
            other = static_cast<const ClassObject&>(object).Name();
            break;
        case ObjectKind::Array:
            return static_cast<const ArrayObject&>(object).HasName(name, suffix);
        case ObjectKind::String:
            break;
    }
    // The length test makes the two parts cover the whole name. Without it, System.String and []
    // would also match System.String[][], which begins and ends the right way.
    return other.size() == name.size() + suffix.size() && other.starts_with(name) && other.ends_with(suffix);
}

// isEnum is not compared, so an enum equals a class type of the same name and library. ReadType
// yields plain class types, so an enum read from a stream still compares equal to its declaration.
bool Type::operator==(const Type& other) const {
    return binary == other.binary && primitive == other.primitive && className == other.className &&
           library == other.library;
}

}  // namespace platform::nrbf
