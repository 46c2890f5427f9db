#pragma once

#include "platform/nrbf/ByteReader.h"
#include "platform/nrbf/Graph.h"
#include "platform/nrbf/ObjectIds.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::nrbf {

struct ReadLimits {
    // Members and array elements over the whole graph. Runs of nulls make
    // these cheap on the wire, so they are capped apart from the bytes.
    std::size_t maxValues = std::size_t{1} << 20;
    // Members of one class; the platform's collections have four, the
    // game's records a few dozen.
    std::size_t maxMembers = 1024;
    // Class records nested inline in other records.
    std::size_t maxDepth = 64;
};

// Reads one graph from untrusted bytes. Anything that is not a well-formed
// graph fails with FormatError naming what and where; bytes after the end
// record are ignored.
class Reader {
public:
    static Graph Read(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {});

private:
    // A member or element that refers to an object by id; resolved at the end.
    struct Fixup {
        Object* owner;
        std::size_t index;
        std::int32_t id;
        const Type* expected;
        std::size_t offset;
    };

    Reader(std::span<const std::uint8_t> bytes, const ReadLimits& limits);

    Graph Run();
    void ReadHeader();
    void ReadLibrary();
    ClassObject& ReadClass(RecordType record, std::size_t offset, bool inlined);
    std::shared_ptr<ClassLayout> ReadLayout(RecordType record);
    Type ReadType(BinaryType binary);
    void ReadMembers(ClassObject& object);
    StringObject& ReadString();
    ArrayObject& ReadArraySingle(RecordType record);
    ArrayObject& ReadBinaryArray();
    void ReadElements(ArrayObject& array, std::size_t count);
    // Reads the record for the slot at `index` of `owner`; returns how many
    // slots it fills (a run of nulls fills several, at most `slotsLeft`).
    std::size_t ReadSlot(const Type& type, Object& owner, std::size_t index, std::size_t slotsLeft);
    Primitive ReadPrimitive(PrimitiveType type);
    PrimitiveType ReadPrimitiveType();
    void Register(std::int32_t id, Object& object, std::size_t offset);
    void CountValues(std::size_t count, std::size_t offset);
    void Resolve();
    static Value& SlotOf(Object& owner, std::size_t index);

    ByteReader in;
    ReadLimits limits;
    Graph graph;
    std::int32_t rootId = 0;
    std::size_t values = 0;
    std::size_t depth = 0;
    std::unordered_map<std::int32_t, std::string> libraries;
    ObjectIds objects;
    std::unordered_map<std::int32_t, std::shared_ptr<ClassLayout>> layouts;
    std::vector<Fixup> fixups;
};

}  // namespace platform::nrbf
