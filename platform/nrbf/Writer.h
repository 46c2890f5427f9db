#pragma once

#include "platform/nrbf/ByteWriter.h"
#include "platform/nrbf/Graph.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform::nrbf {

// Writes a graph as the platform's binary formatter writes the same graph,
// byte for byte: objects breadth-first from the root, one id counter for
// objects, strings, value types and libraries, class metadata in full on a
// class's first use and by reference after (to that first write, for the
// same member list only), strings stored once.
class Writer {
public:
    // Fails with std::invalid_argument on a graph that the format cannot
    // hold, such as a member whose value does not fit its declared type.
    static std::vector<std::uint8_t> Write(const Graph& graph);

private:
    struct Metadata {
        std::int32_t id;
        const ClassLayout* layout;
    };

    explicit Writer(const Graph& graph) : graph(graph), ids(graph.NodeCount(), 0) {
        // A save takes 15 to 20 bytes a node: room enough to write it without growing.
        out.Reserve(graph.NodeCount() * 32);
    }

    std::vector<std::uint8_t> Run();
    // The id of a referenced object. Every lookup takes a number from the
    // counter, also for an object that has its id already, except a repeated
    // lookup of the object looked up just before.
    std::int32_t IdOf(const Object& object, bool& isNew);
    std::int32_t& IdSlot(const Object& object);
    // Writes the library record on first use; 0 for the platform's library. The name looked up
    // last is answered inline: nearly every lookup is of it.
    std::int32_t LibraryId(const std::string& library) {
        if (recentLibraries.front().at == &library) return recentLibraries.front().id;
        return LookUpLibrary(library);
    }
    std::int32_t LookUpLibrary(const std::string& library);
    void WriteTopLevel(const Object& object, std::int32_t id);
    void WriteClass(const ClassObject& object, std::int32_t id);
    void WriteArray(const ArrayObject& array, std::int32_t id);
    void WriteElements(const ArrayObject& array);
    void WriteTypeInfo(const Type& type);
    void WriteValue(const Type& declared, const Value& value);
    // A value of a member or element declared primitive: no record, the bits alone.
    void WriteDeclaredPrimitive(const Type& declared, const Value& value);
    // Type::Admits, remembered per declared type and class layout or array element type: most
    // references name a class or array that the same member named before, and the names are long.
    bool Admits(const Type& declared, const Object& object);
    void WritePrimitive(const Primitive& primitive);
    void WriteNulls(std::size_t count);

    const Graph& graph;
    ByteWriter out;
    // By node slot; 0 until the node has an id. Nodes of another graph, which only a
    // graph put together by hand has, are kept apart.
    std::vector<std::int32_t> ids;
    std::unordered_map<const Object*, std::int32_t> foreignIds;
    std::int32_t nextId = 1;
    const Object* previous = nullptr;
    std::int32_t previousId = 0;
    std::unordered_map<std::string, std::int32_t> libraries;
    // The library names looked up last, newest first, by address and by their entry in
    // `libraries`: a graph names one or two, each from many places.
    struct RecentLibrary {
        const std::string* at = nullptr;
        const std::pair<const std::string, std::int32_t>* known = nullptr;
        std::int32_t id = 0;
    };
    std::array<RecentLibrary, 4> recentLibraries{};
    // The first full write of each class name: the platform refers to that one only.
    std::unordered_map<std::string, Metadata> metadata;
    // Per layout: the metadata id it may refer to (0 when it is written in full each time), and
    // whether its declared types' libraries are named.
    struct LayoutSeen {
        std::int32_t metadataId = 0;
        bool librariesNamed = false;
    };
    std::unordered_map<const ClassLayout*, LayoutSeen> metadataOf;
    struct Admitted {
        const Type* declared = nullptr;
        const void* shape = nullptr;
        std::size_t rank = 0;
    };
    std::array<Admitted, 256> admitted{};
    std::vector<const Object*> queue;  // written from queueHead on
    std::size_t queueHead = 0;
    std::size_t depth = 0;
};

}  // namespace platform::nrbf
