#pragma once

#include "platform/nrbf/ArrayObject.h"
#include "platform/nrbf/ClassObject.h"
#include "platform/nrbf/StringObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::nrbf {

// One object graph: owns every node, and names the root. Nodes stay where
// they are for the graph's lifetime, also when the graph is moved.
class Graph {
public:
    Graph() = default;
    Graph(Graph&&) noexcept = default;
    Graph& operator=(Graph&&) noexcept = default;

    // A reference type; the library is empty for the platform's classes.
    ClassObject& NewClass(std::string name, std::string library);
    // A value type (struct, enumeration): written inline where it is used.
    ClassObject& NewStruct(std::string name, std::string library);
    // An instance of a layout that many instances share (one metadata record
    // per class); its members start null, set them with ValueAt.
    ClassObject& NewInstance(std::shared_ptr<ClassLayout> layout, bool valueType);
    // A one-dimensional array from index 0.
    ArrayObject& NewArray(Type elementType, std::vector<Value> elements);
    // Any shape; elements in order, the last index running fastest. Fails with
    // std::invalid_argument when they do not fit the lengths.
    ArrayObject& NewArray(Type elementType, BinaryArrayType shape, std::vector<std::int32_t> lengths,
                          std::vector<std::int32_t> lowerBounds, std::vector<Value> elements);
    StringObject& NewString(std::string text);
    // A new string instance as a value.
    Value String(std::string text) { return &NewString(std::move(text)); }

    template <class T>
    T& Adopt(std::unique_ptr<T> object) {
        T& adopted = *object;
        objects.push_back(std::move(object));
        return adopted;
    }

    // The one object of this graph under `key`, made on first use: the
    // platform's shared instances (comparers, empty arrays) are written once.
    Object& Shared(const std::string& key, const std::function<Object&(Graph&)>& make);

    Object* Root() const { return root; }
    void SetRoot(Object& object) { root = &object; }
    // The root as a class instance of that name; fails with FormatError.
    const ClassObject& RootClass(std::string_view className) const;

private:
    std::vector<std::unique_ptr<Object>> objects;
    std::unordered_map<std::string, Object*> shared;
    Object* root = nullptr;
};

}  // namespace platform::nrbf
