/*
 * Pairs a class layout with one value per member and offers reads by name. A lookup goes from the
 * name to an index in the layout and on to the value at the same index, so both lists must stay
 * equally long. The layout is reached through a pointer to a shared_ptr, either the object's own
 * or a kept one, and Add switches to a private copy before it changes a shared layout.
 */
#include "platform/nrbf/ClassObject.h"

#include "platform/nrbf/ArrayObject.h"

#include <utility>

namespace platform::nrbf {

ClassObject::ClassObject(std::shared_ptr<ClassLayout> layout, bool valueType, std::pmr::memory_resource* memory)
    : Object(ObjectKind::Class),
      own(std::move(layout)),
      layout(&own),
      values(own->Members().size(), memory),
      valueType(valueType) {}

// Leaves own empty, so kept must be non-null, hold a layout and stay at its address for as long as
// the object uses it.
ClassObject::ClassObject(const std::shared_ptr<ClassLayout>* kept, bool valueType, std::pmr::memory_resource* memory)
    : Object(ObjectKind::Class), layout(kept), values((*kept)->Members().size(), memory), valueType(valueType) {}

ClassObject::ClassObject(std::string name, std::string library, bool valueType, std::pmr::memory_resource* memory)
    : Object(ObjectKind::Class),
      own(std::make_shared<ClassLayout>(std::move(name), std::move(library))),
      layout(&own),
      values(memory),
      valueType(valueType) {}

// The pointer is good until the next Add, which may move the values.
const Value* ClassObject::Find(std::string_view member) const {
    auto index = (*layout)->IndexOf(member);
    return index ? &values[*index] : nullptr;
}

const Value& ClassObject::Member(std::string_view member) const {
    if (const Value* value = Find(member)) return *value;
    throw FormatError(Name() + " has no member " + std::string(member));
}

const std::string* ClassObject::GetStringOrNull(std::string_view member) const {
    return Read(member, [](const Value& value) { return value.AsStringOrNull(); });
}

// Read returns by value, so the lambda hands out an address and no ClassObject is copied.
const ClassObject& ClassObject::GetClass(std::string_view member, std::string_view className) const {
    return *Read(member, [className](const Value& value) { return &value.AsClass(className); });
}

const ClassObject* ClassObject::GetClassOrNull(std::string_view member, std::string_view className) const {
    return Read(member, [className](const Value& value) { return value.AsClassOrNull(className); });
}

const ArrayObject& ClassObject::GetArray(std::string_view member) const {
    return *Read(member, [](const Value& value) { return &value.AsArray(); });
}

const ArrayObject* ClassObject::GetArrayOrNull(std::string_view member) const {
    return Read(member, [](const Value& value) { return value.AsArrayOrNull(); });
}

ClassObject& ClassObject::Add(std::string member, Type type, Value value) {
    // Layouts that came from a file are shared between instances.
    if (layout != &own || own.use_count() > 1) {
        // The copy is made before own is replaced, so this also works when layout already points
        // at own.
        own = std::make_shared<ClassLayout>(**layout);
        layout = &own;
    }
    own->Add(std::move(member), std::move(type));
    values.push_back(std::move(value));
    return *this;
}

ClassObject& ClassObject::Add(std::string member, Primitive value) {
    Type type = Type::Primitive(value.Kind());
    return Add(std::move(member), std::move(type), std::move(value));
}

// Drops the inner prefix so that it doesn't land mid-message: "nrbf: bad" for member b of class A
// gives the text "A.b: bad".
FormatError ClassObject::InContext(std::string_view member, const FormatError& error) const {
    std::string_view text = error.what();
    constexpr std::string_view prefix = "nrbf: ";
    if (text.starts_with(prefix)) text.remove_prefix(prefix.size());
    return FormatError(Name() + "." + std::string(member) + ": " + std::string(text));
}

}  // namespace platform::nrbf
