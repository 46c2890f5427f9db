#pragma once

#include "platform/nrbf/Codes.h"

#include <string>
#include <string_view>
#include <utility>

namespace platform::nrbf {

class Object;

// The library of the platform's own classes, as type arguments name it.
inline constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// The declared type of a member or of array elements: a BinaryType and its
// additional information (primitive type, class name, library).
struct Type {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
    std::string className;                          // SystemClass and Class
    std::string library;                            // Class
    // Not on the wire: marks an enumeration, whose dictionaries use another comparer.
    bool isEnum = false;

    static Type Primitive(PrimitiveType type);
    static Type Boolean();
    static Type Int32();
    static Type Single();
    static Type DateTime();
    static Type String();
    static Type Object();
    static Type SystemClass(std::string name);
    static Type Class(std::string name, std::string library);
    static Type Enum(std::string name, std::string library);
    static Type ObjectArray();
    static Type StringArray();
    static Type PrimitiveArray(PrimitiveType type);
    // The declared type of an array of `element` with the given rank, as the
    // platform declares it: int[] is a PrimitiveArray, DateTime[] a SystemClass
    // "System.DateTime[]", DataItem[] a Class "DataItem[]" of DataItem's library.
    static Type ArrayOf(const Type& element, int rank = 1);

    // "System.Int32", "DataItem", "System.Int32[]".
    std::string FullName() const;
    // The full name in two pieces, without building it: "System.Int32" and "[]".
    std::pair<std::string_view, std::string_view> NameParts() const;
    // The name with its library, as generic type arguments carry it.
    std::string QualifiedName() const;

    // The full name of a node's own type: a class's name, an array's
    // "DataItem[]", a string's "System.String".
    static std::string NameOf(const nrbf::Object& object);
    // Whether a member of this type may refer to the node: Object admits
    // anything, every other type a node whose type has its full name.
    bool Admits(const nrbf::Object& object) const;

    // Compares what is on the wire; isEnum is ignored.
    bool operator==(const Type& other) const;
};

}  // namespace platform::nrbf
