/*
 * Serializes a graph into the platform's binary record stream. Run gives the root its id, writes
 * the header and then works through a queue: WriteTopLevel writes one object, and WriteValue
 * appends newly met classes and arrays to the queue while leaving a reference in their place.
 * Strings and value types are written where they are met. Ids for objects, value types and
 * libraries come from the one counter nextId, so the order of IdOf and LibraryId calls shapes the
 * output as much as the order of the writes. A value that does not fit ends the write with
 * std::invalid_argument.
 */
#include "platform/nrbf/Writer.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace platform::nrbf {

namespace {

constexpr std::size_t kMaxDepth = 64;

// Empty for every type but Class, and LibraryId answers an empty name with 0 and writes nothing,
// so callers need not test the type first. The static gives the returned reference something
// lasting to point to.
const std::string& DeclaredLibrary(const Type& type) {
    static const std::string none;
    return type.binary == BinaryType::Class ? type.library : none;
}

// The library that a member's value belongs to: the value's own when it has
// one, else the declared type's.
const std::string& LibraryOf(const Value& value, const Type& declared) {
    static const std::string none;
    if (!value.IsObject()) return value.IsNull() ? DeclaredLibrary(declared) : none;
    const Object& object = *value.AsObjectOrNull();
    switch (object.Kind()) {
        case ObjectKind::Class:
            return static_cast<const ClassObject&>(object).Library();
        case ObjectKind::Array:
            return DeclaredLibrary(static_cast<const ArrayObject&>(object).ElementType());
        case ObjectKind::String:
            break;
    }
    return none;
}

[[noreturn]] void Refuse(const std::string& what) { throw std::invalid_argument("nrbf: " + what); }

// The same refusal, with where it happened in front.
[[noreturn]] void RefuseIn(const std::string& where, const std::invalid_argument& error) {
    std::string what = error.what();
    // Strips the prefix that Refuse adds again, so it appears once however many levels pass the
    // error on: "nrbf: null where System.Int32 is declared" in member Id of DataItem becomes
    // "nrbf: DataItem.Id: null where System.Int32 is declared".
    if (what.starts_with("nrbf: ")) what.erase(0, 6);
    Refuse(where + ": " + what);
}

}  // namespace

std::vector<std::uint8_t> Writer::Write(const Graph& graph) {
    Writer writer(graph);
    return writer.Run();
}

std::vector<std::uint8_t> Writer::Run() {
    if (!graph.Root()) Refuse("the graph has no root");
    bool isNew;
    // The first lookup of all, so the root takes id 1, and the header can name it before the
    // root's own record exists.
    std::int32_t rootId = IdOf(*graph.Root(), isNew);
    out.U8(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
    out.I32(rootId);
    out.I32(-1);
    out.I32(1);
    out.I32(0);
    queue.push_back(graph.Root());
    while (queueHead < queue.size()) {
        // The pointer is copied out first because writing the object may grow the queue and move
        // its storage. IdSlot reads the id given when the object was queued; IdOf here would use
        // up a number.
        const Object* object = queue[queueHead++];
        WriteTopLevel(*object, IdSlot(*object));
    }
    out.U8(static_cast<std::uint8_t>(RecordType::MessageEnd));
    return out.Take();
}

std::int32_t Writer::IdOf(const Object& object, bool& isNew) {
    if (&object == previous) {
        isNew = false;
        return previousId;
    }
    std::int32_t& id = IdSlot(object);
    // Taken even when the id is known. With root 1, A 2 and B 3, another lookup of A returns 2 but
    // uses up 4, so the next new object gets 5.
    const std::int32_t next = nextId++;
    isNew = id == 0;
    if (isNew) id = next;
    previous = &object;
    previousId = id;
    return previousId;
}

std::int32_t& Writer::IdSlot(const Object& object) {
    if (graph.Owns(object)) return ids[object.Slot()];
    return foreignIds[&object];
}

// Tries the cheapest match first: the same string by address, then equal text among the recent
// entries, then the map. Matching by address relies on the graph's strings staying in place and
// unchanged during the write. The kept pointers into the map stay valid as it grows, since
// unordered_map does not move its entries.
std::int32_t Writer::LookUpLibrary(const std::string& library) {
    if (library.empty()) return 0;
    for (const RecentLibrary& recent : recentLibraries)
        if (recent.at == &library) return recent.id;
    const std::pair<const std::string, std::int32_t>* known = nullptr;
    for (const RecentLibrary& recent : recentLibraries)
        if (recent.known && recent.known->first == library) known = recent.known;
    if (!known) {
        auto [entry, added] = libraries.try_emplace(library, 0);
        if (added) {
            entry->second = nextId++;
            // A new library breaks the run of repeated lookups: the next IdOf takes a number even
            // for the object looked up just before.
            previous = nullptr;
            out.U8(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
            out.I32(entry->second);
            out.String(library);
        }
        known = &*entry;
    }
    // Moves the oldest entry to the front, where the next line overwrites it: a, b, c, d becomes
    // d, a, b, c, and then the new name replaces d.
    std::rotate(recentLibraries.rbegin(), recentLibraries.rbegin() + 1, recentLibraries.rend());
    recentLibraries.front() = {&library, known, known->second};
    return known->second;
}

void Writer::WriteTopLevel(const Object& object, std::int32_t id) {
    switch (object.Kind()) {
        case ObjectKind::Class: {
            const auto& instance = static_cast<const ClassObject&>(object);
            // Called for its effect: a new library's record has to come out before the class
            // record starts. WriteClass then gets the id without writing anything in the middle of
            // its own record.
            LibraryId(instance.Library());
            WriteClass(instance, id);
            return;
        }
        case ObjectKind::Array: {
            const auto& array = static_cast<const ArrayObject&>(object);
            LibraryId(DeclaredLibrary(array.ElementType()));
            WriteArray(array, id);
            return;
        }
        case ObjectKind::String:
            break;
    }
    // Only a root can be a string here, as WriteValue writes strings in place and does not queue
    // them.
    out.U8(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
    out.I32(id);
    out.String(static_cast<const StringObject&>(object).Text());
}

void Writer::WriteClass(const ClassObject& object, std::int32_t id) {
    // Recursion comes only from value types written inline, since other objects are queued. The
    // queued object is level 1, so the 65th level is refused. A refusal skips the decrement at the
    // end, but it also ends the whole write.
    if (++depth > kMaxDepth) Refuse("value types nested too deep in " + object.Name());
    const std::vector<MemberInfo>& members = object.Layout().Members();
    const std::span<const Value> values = object.Values();
    if (values.size() != members.size()) Refuse(object.Name() + " has not one value per member");
    const ClassLayout& layout = object.Layout();
    auto [seen, firstSight] = metadataOf.try_emplace(&layout);
    LayoutSeen& reuse = seen->second;
    // Decided once per layout, which is sound because an entry in metadata is never replaced. If
    // the class name was first written with a different layout, metadataId stays 0 and each
    // instance of this layout is written in full.
    if (firstSight) {
        auto known = metadata.find(layout.Name());
        if (known != metadata.end() && *known->second.layout == layout) reuse.metadataId = known->second.id;
    }
    // Libraries that the record names must stand before it. Those of the declared types are
    // named by the layout's first instance; a value's own may be new for each.
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Type& type = members[i].type;
        if (type.binary == BinaryType::Primitive || type.binary == BinaryType::String) continue;
        const Value& value = values[i];
        // The value's library is named before the declared one, so it takes the lower id when both
        // are new.
        if (value.IsObject() || !reuse.librariesNamed) LibraryId(LibraryOf(value, type));
        if (!reuse.librariesNamed) LibraryId(DeclaredLibrary(type));
    }
    reuse.librariesNamed = true;
    if (reuse.metadataId != 0) {
        out.U8(static_cast<std::uint8_t>(RecordType::ClassWithId));
        out.I32(id);
        out.I32(reuse.metadataId);
    } else {
        bool system = object.Library().empty();
        out.U8(static_cast<std::uint8_t>(system ? RecordType::SystemClassWithMembersAndTypes
                                                : RecordType::ClassWithMembersAndTypes));
        out.I32(id);
        out.String(object.Name());
        out.I32(static_cast<std::int32_t>(members.size()));
        for (const MemberInfo& member : members) out.String(member.name);
        for (const MemberInfo& member : members) out.U8(static_cast<std::uint8_t>(member.type.binary));
        for (const MemberInfo& member : members) WriteTypeInfo(member.type);
        if (!system) out.I32(LibraryId(object.Library()));
        // Fails to insert when the name is already taken by another layout, which leaves
        // metadataId at 0. It is done before the values, so an inline value further in can already
        // refer to this record.
        if (metadata.try_emplace(layout.Name(), Metadata{id, &layout}).second) reuse.metadataId = id;
    }
    for (std::size_t i = 0; i < members.size(); ++i) {
        try {
            WriteValue(members[i].type, values[i]);
        } catch (const std::invalid_argument& error) {
            RefuseIn(object.Name() + "." + members[i].name, error);
        }
    }
    --depth;
}

void Writer::WriteArray(const ArrayObject& array, std::int32_t id) {
    const std::span<const std::int32_t> lengths = array.Lengths();
    bool rectangular =
        array.Shape() == BinaryArrayType::Rectangular || array.Shape() == BinaryArrayType::RectangularOffset;
    // One length per dimension, and exactly one unless the array is rectangular. Lower bounds must
    // match the lengths in number for shapes that have them and be absent otherwise, because the
    // record stores the rank only once.
    if (lengths.empty() || (!rectangular && lengths.size() != 1) ||
        array.LowerBounds().size() != (HasLowerBounds(array.Shape()) ? lengths.size() : 0))
        Refuse("array " + array.FullName() + " has lengths that do not fit its shape");
    for (std::int32_t length : lengths)
        if (length < 0) Refuse("array " + array.FullName() + " has a negative length");
    if (array.Size() != array.ExpectedSize()) Refuse("array " + array.FullName() + " does not fit its lengths");

    const Type& element = array.ElementType();
    // Short records exist only for one-dimensional arrays of primitives, strings or objects. The
    // rest, such as DataItem[] or int[][], whose element type is a PrimitiveArray, need the
    // general record that spells out shape, rank and element type.
    if (array.Shape() == BinaryArrayType::Single &&
        (element.binary == BinaryType::Primitive || element.binary == BinaryType::String ||
         element.binary == BinaryType::Object)) {
        RecordType record = element.binary == BinaryType::Primitive ? RecordType::ArraySinglePrimitive
                            : element.binary == BinaryType::String  ? RecordType::ArraySingleString
                                                                    : RecordType::ArraySingleObject;
        out.U8(static_cast<std::uint8_t>(record));
        out.I32(id);
        out.I32(lengths[0]);
        if (record == RecordType::ArraySinglePrimitive) out.U8(static_cast<std::uint8_t>(element.primitive));
    } else {
        out.U8(static_cast<std::uint8_t>(RecordType::BinaryArray));
        out.I32(id);
        out.U8(static_cast<std::uint8_t>(array.Shape()));
        out.I32(static_cast<std::int32_t>(lengths.size()));
        for (std::int32_t length : lengths) out.I32(length);
        for (std::int32_t bound : array.LowerBounds()) out.I32(bound);
        out.U8(static_cast<std::uint8_t>(element.binary));
        WriteTypeInfo(element);
    }
    WriteElements(array);
}

void Writer::WriteElements(const ArrayObject& array) {
    const Type& element = array.ElementType();
    if (element.binary == BinaryType::Primitive) {
        // Neither nulls nor references: the elements one after the other.
        try {
            for (const Value& value : array.Elements()) WriteDeclaredPrimitive(element, value);
        } catch (const std::invalid_argument& error) {
            RefuseIn("element of " + array.FullName(), error);
        }
        return;
    }
    std::size_t nulls = 0;
    for (const Value& value : array.Elements()) {
        if (value.IsNull()) {
            ++nulls;
            continue;
        }
        // Nulls are held back until a value or the end of the array closes the run: null, null, X,
        // null gives one record for two nulls, then X, then a single ObjectNull.
        WriteNulls(nulls);
        nulls = 0;
        try {
            WriteValue(element, value);
        } catch (const std::invalid_argument& error) {
            RefuseIn("element of " + array.FullName(), error);
        }
    }
    WriteNulls(nulls);
}

void Writer::WriteNulls(std::size_t count) {
    if (count == 0) return;
    if (count == 1) {
        out.U8(static_cast<std::uint8_t>(RecordType::ObjectNull));
    } else if (count < 256) {
        out.U8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256));
        out.U8(static_cast<std::uint8_t>(count));
    } else {
        out.U8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple));
        out.I32(static_cast<std::int32_t>(count));
    }
}

// Runs in the middle of a class or array record, so the library must have been named already;
// LibraryId would otherwise put a library record inside it.
void Writer::WriteTypeInfo(const Type& type) {
    switch (type.binary) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            out.U8(static_cast<std::uint8_t>(type.primitive));
            break;
        case BinaryType::SystemClass:
            out.String(type.className);
            break;
        case BinaryType::Class:
            out.String(type.className);
            out.I32(LibraryId(type.library));
            break;
        default:
            break;
    }
}

void Writer::WriteDeclaredPrimitive(const Type& declared, const Value& value) {
    const Primitive* primitive = value.PrimitiveOrNull();
    // Null is refused here as well, since it holds no primitive and the bare bits have no way to
    // mark it.
    if (!primitive || primitive->Kind() != declared.primitive)
        Refuse(value.Describe() + " where " + declared.FullName() + " is declared");
    WritePrimitive(*primitive);
}

void Writer::WriteValue(const Type& declared, const Value& value) {
    if (declared.binary == BinaryType::Primitive) return WriteDeclaredPrimitive(declared, value);
    const Primitive* primitive = value.PrimitiveOrNull();
    if (primitive) {
        if (declared.binary != BinaryType::Object)
            Refuse(value.Describe() + " where " + declared.FullName() + " is declared");
        out.U8(static_cast<std::uint8_t>(RecordType::MemberPrimitiveTyped));
        out.U8(static_cast<std::uint8_t>(primitive->Kind()));
        WritePrimitive(*primitive);
        return;
    }
    const Object* node = value.ObjectOrNull();
    if (!node) {
        out.U8(static_cast<std::uint8_t>(RecordType::ObjectNull));
        return;
    }
    const Object& object = *node;
    if (!Admits(declared, object)) Refuse(value.Describe() + " where " + declared.FullName() + " is declared");
    bool isNew;
    if (object.Kind() == ObjectKind::String) {
        std::int32_t id = IdOf(object, isNew);
        if (isNew) {
            out.U8(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
            out.I32(id);
            out.String(static_cast<const StringObject&>(object).Text());
        } else {
            out.U8(static_cast<std::uint8_t>(RecordType::MemberReference));
            out.I32(id);
        }
        return;
    }
    // A value type goes inline, except where only "object" is declared: there
    // the platform boxes it, and the box is a referenced object of its own.
    if (object.Kind() == ObjectKind::Class && declared.binary != BinaryType::Object) {
        const auto& instance = static_cast<const ClassObject&>(object);
        if (instance.IsValueType()) {
            // The number is taken before the library's, so with nextId at 7 the value gets -7 and
            // a new library 8. It bypasses IdOf and is not remembered: an instance that two
            // members share is written out twice, each time under its own id.
            std::int32_t id = -(nextId++);
            LibraryId(instance.Library());
            WriteClass(instance, id);
            return;
        }
    }
    std::int32_t id = IdOf(object, isNew);
    // Queued only on first sight, so each object gets one record of its own however many
    // references lead to it.
    if (isNew) queue.push_back(&object);
    out.U8(static_cast<std::uint8_t>(RecordType::MemberReference));
    out.I32(id);
}

bool Writer::Admits(const Type& declared, const Object& object) {
    // What decides the answer besides the declared type: a class's layout, an array's element
    // type and rank; a string's is the declared type alone.
    const void* shape = nullptr;
    std::size_t rank = 0;
    switch (object.Kind()) {
        case ObjectKind::Class:
            shape = &static_cast<const ClassObject&>(object).Layout();
            break;
        case ObjectKind::Array:
            shape = &static_cast<const ArrayObject&>(object).ElementType();
            rank = static_cast<const ArrayObject&>(object).Rank();
            break;
        case ObjectKind::String:
            return declared.binary == BinaryType::String || declared.Admits(object);
    }
    const auto mix = (reinterpret_cast<std::uintptr_t>(&declared) >> 3) * 31 +
                     (reinterpret_cast<std::uintptr_t>(shape) >> 3) + rank;
    // One slot per hash, and a newcomer replaces what was there. The full key is compared, so a
    // collision costs only another call of Type::Admits. Refusals are not stored, as the caller
    // ends the write on them. Keys are addresses, so types and layouts must stay in place during
    // the write.
    Admitted& seen = admitted[mix % admitted.size()];
    if (seen.declared == &declared && seen.shape == shape && seen.rank == rank) return true;
    if (!declared.Admits(object)) return false;
    seen = {&declared, shape, rank};
    return true;
}

void Writer::WritePrimitive(const Primitive& primitive) {
    // Each size a constant, so that each store is one instruction.
    const std::uint64_t bits = primitive.Bits();
    switch (FixedSize(primitive.Kind())) {
        case 1: return out.Bits(bits, 1);
        case 2: return out.Bits(bits, 2);
        case 4: return out.Bits(bits, 4);
        case 8: return out.Bits(bits, 8);
        default: break;
    }
    // Reached by kinds without one of the fixed sizes above: a Char goes through the writer's own
    // character encoding, a Decimal out as its text.
    if (primitive.Kind() == PrimitiveType::Char)
        out.Char(primitive.AsChar());
    else if (primitive.Kind() == PrimitiveType::Decimal)
        out.String(primitive.AsDecimal());
}

}  // namespace platform::nrbf
