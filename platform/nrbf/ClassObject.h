#pragma once

#include "platform/nrbf/ClassLayout.h"
#include "platform/nrbf/FormatError.h"
#include "platform/nrbf/Object.h"
#include "platform/nrbf/Value.h"

#include <memory>
#include <memory_resource>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::nrbf {

// An instance of a class: its layout (name, library, members and their types)
// and one value per member. A value type (struct, enumeration) is written
// inline where it is used; a reference type once, and referred to after.
class ClassObject final : public Object {
public:
    // With all members null; the reader fills them. The values live in
    // `memory` (a graph's blocks).
    ClassObject(std::shared_ptr<ClassLayout> layout, bool valueType,
                std::pmr::memory_resource* memory = std::pmr::get_default_resource());
    // The same with a layout that its keeper (a graph) holds longer than the object: no count of
    // owners per instance.
    ClassObject(const std::shared_ptr<ClassLayout>* kept, bool valueType,
                std::pmr::memory_resource* memory = std::pmr::get_default_resource());
    // Without members; Add them in order.
    ClassObject(std::string name, std::string library, bool valueType,
                std::pmr::memory_resource* memory = std::pmr::get_default_resource());

    const std::string& Name() const { return (*layout)->Name(); }
    const std::string& Library() const { return (*layout)->Library(); }
    bool IsValueType() const { return valueType; }
    const ClassLayout& Layout() const { return **layout; }
    // For more instances of the same shape: Graph::NewInstance.
    const std::shared_ptr<ClassLayout>& SharedLayout() const { return *layout; }

    std::size_t MemberCount() const { return values.size(); }
    std::span<const Value> Values() const { return values; }
    const Value& ValueAt(std::size_t index) const { return values.at(index); }
    Value& ValueAt(std::size_t index) { return values.at(index); }
    const Value* Find(std::string_view member) const;
    // Fails with FormatError when the class has no such member.
    const Value& Member(std::string_view member) const;

    // Typed reads of a member; a failure names the class and the member.
    template <class T>
    T Get(std::string_view member) const;
    const std::string* GetStringOrNull(std::string_view member) const;
    const ClassObject& GetClass(std::string_view member, std::string_view className) const;
    const ClassObject* GetClassOrNull(std::string_view member, std::string_view className) const;
    const ArrayObject& GetArray(std::string_view member) const;
    const ArrayObject* GetArrayOrNull(std::string_view member) const;

    // Appends a member; returns *this so that members chain.
    ClassObject& Add(std::string member, Type type, Value value);
    // A primitive member, declared with the primitive's own type.
    ClassObject& Add(std::string member, Primitive value);

private:
    FormatError InContext(std::string_view member, const FormatError& error) const;
    template <class F>
    auto Read(std::string_view member, F read) const;

    std::shared_ptr<ClassLayout> own;  // empty while the layout is a kept one
    const std::shared_ptr<ClassLayout>* layout;  // &own or the kept one
    std::pmr::vector<Value> values;
    bool valueType;
};

template <class F>
auto ClassObject::Read(std::string_view member, F read) const {
    const Value& value = Member(member);
    try {
        return read(value);
    } catch (const FormatError& error) {
        throw InContext(member, error);
    }
}

template <class T>
T ClassObject::Get(std::string_view member) const {
    return Read(member, [](const Value& value) { return value.As<T>(); });
}

}  // namespace platform::nrbf
