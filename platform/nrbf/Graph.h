#pragma once

#include "platform/nrbf/Arena.h"
#include "platform/nrbf/ArrayObject.h"
#include "platform/nrbf/ClassObject.h"
#include "platform/nrbf/StringObject.h"

#include <array>
#include <functional>
#include <memory>
#include <memory_resource>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform::nrbf {

// One object graph: owns every node, and names the root. Nodes stay where
// they are for the graph's lifetime, also when the graph is moved. They live
// in blocks of the graph's own, so that a graph of thousands of nodes is made
// and freed in a few allocations.
class Graph {
public:
    Graph() = default;
    Graph(Graph&& other) noexcept;
    Graph& operator=(Graph&& other) noexcept;
    ~Graph();

    // A reference type; the library is empty for the platform's classes.
    ClassObject& NewClass(std::string name, std::string library);
    // A value type (struct, enumeration): written inline where it is used.
    ClassObject& NewStruct(std::string name, std::string library);
    // An instance of a layout that many instances share (one metadata record
    // per class); its members start null, set them with ValueAt.
    ClassObject& NewInstance(const std::shared_ptr<ClassLayout>& layout, bool valueType);
    // A one-dimensional array from index 0.
    ArrayObject& NewArray(const Type& elementType, std::vector<Value> elements);
    // The same with `length` null elements, to be set in place through Elements().
    ArrayObject& NewArrayOfNulls(const Type& elementType, std::size_t length);
    // Any shape; elements in order, the last index running fastest. Fails with
    // std::invalid_argument when they do not fit the lengths.
    ArrayObject& NewArray(const Type& elementType, BinaryArrayType shape, std::vector<std::int32_t> lengths,
                          std::vector<std::int32_t> lowerBounds, std::vector<Value> elements);
    StringObject& NewString(std::string text);
    // The graph's one copy of a type, for its arrays' element types: a type with a long name is
    // copied and freed once per graph, not once per array.
    const Type& KeepType(const Type& type);
    const Type& KeepType(Type&& type);
    // A new string instance as a value.
    Value String(std::string text) { return &NewString(std::move(text)); }

    // A node of the graph, made in its blocks.
    // Classes and arrays keep their values in the blocks too.
    template <class T, class... Args>
    T& Emplace(Args&&... args) {
        if (!arena) arena = std::make_unique<Arena>(kFirstBlock);
        void* at = arena->Allocate(sizeof(T), alignof(T));
        T* object;
        if constexpr (std::is_constructible_v<T, Args&&..., std::pmr::memory_resource*>)
            object = new (at) T(std::forward<Args>(args)..., arena.get());
        else
            object = new (at) T(std::forward<Args>(args)...);
        object->slot = static_cast<std::uint32_t>(objects.size());
        objects.push_back(object);
        return *object;
    }

    std::size_t NodeCount() const { return objects.size(); }
    // Whether the node is one of this graph's own.
    bool Owns(const Object& object) const {
        return object.Slot() < objects.size() && objects[object.Slot()] == &object;
    }

    // The one object of this graph under `key`, made on first use: the
    // platform's shared instances (comparers, empty arrays) are written once.
    Object& Shared(const std::string& key, const std::function<Object&(Graph&)>& make);

    Object* Root() const { return root; }
    void SetRoot(Object& object) { root = &object; }
    // The root as a class instance of that name; fails with FormatError.
    const ClassObject& RootClass(std::string_view className) const;

private:
    static constexpr std::size_t kFirstBlock = 64 * 1024;
    void DestroyNodes();
    const Type* FindKept(const Type& type);

    std::unique_ptr<Arena> arena;
    std::vector<Object*> objects;
    std::unordered_map<std::string, Object*> shared;
    // The entry of `shared` last found for a caller's key at that address, checked for equality
    // before use: a dictionary's long comparer name is then compared, not hashed, each time.
    struct RecentShared {
        const std::string* asked = nullptr;
        const std::pair<const std::string, Object*>* entry = nullptr;
    };
    std::array<RecentShared, 8> recentShared{};
    std::vector<std::unique_ptr<Type>> keptTypes;
    // One owner of each layout that instances share, so that an instance holds none of its own: by
    // the layout's address (a map's entries stay put), with the last one found per cache slot.
    const std::shared_ptr<ClassLayout>& KeepLayout(const std::shared_ptr<ClassLayout>& layout);
    std::unordered_map<const ClassLayout*, std::shared_ptr<ClassLayout>> keptLayouts;
    std::array<const std::shared_ptr<ClassLayout>*, 64> recentLayouts{};
    // The kept type last found for a caller's type at that address (the save's writer asks for a
    // few types of its own many times).
    std::array<std::pair<const Type*, const Type*>, 64> keptFor{};
    Object* root = nullptr;
};

}  // namespace platform::nrbf
