/*
 * Turns a byte stream into a Graph in one forward pass and a final resolving step. Run checks the
 * header and dispatches on the leading byte of each top-level record; class records and arrays
 * fill their slots through ReadSlot, which calls back into ReadClass for nested class records.
 * Objects enter the id table when they are created, but references wait as fixups until the end
 * record, so one may point forwards, backwards or at its own owner. Libraries and class layouts,
 * by contrast, must precede the records that name them. The value count, nesting depth and tables
 * are shared by the whole read.
 */
#include "platform/nrbf/Reader.h"

#include <algorithm>
#include <limits>
#include <string>

namespace platform::nrbf {

namespace {

std::string Number(std::int64_t value) { return std::to_string(value); }

// The records ReadClass accepts; ReadLayout then decides which parts of the layout are on the
// wire.
bool IsClassRecord(RecordType record) {
    return record == RecordType::ClassWithId || record == RecordType::SystemClassWithMembers ||
           record == RecordType::ClassWithMembers || record == RecordType::SystemClassWithMembersAndTypes ||
           record == RecordType::ClassWithMembersAndTypes;
}

constexpr std::int32_t kMaxRank = 32;
// A code byte is compared with these before it is cast, which works only while the named
// enumerators stay the highest of their enums.
constexpr std::uint8_t kLastBinaryType = static_cast<std::uint8_t>(BinaryType::PrimitiveArray);
constexpr std::uint8_t kLastArrayType = static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset);

}  // namespace

// Each call gets a Reader of its own, so ids, counts and nesting depth start fresh and a failed
// read leaves nothing behind for the next.
Graph Reader::Read(std::span<const std::uint8_t> bytes, const ReadLimits& limits) {
    Reader reader(bytes, limits);
    return reader.Run();
}

// Every object takes at least five bytes, so the platform's ids stay below
// the size of the input.
Reader::Reader(std::span<const std::uint8_t> bytes, const ReadLimits& limits)
    : in(bytes), limits(limits), objects(bytes.size() / 5) {}

Graph Reader::Run() {
    ReadHeader();
    for (;;) {
        // Taken before the type byte is consumed, so that errors point at the start of the record.
        std::size_t offset = in.Offset();
        auto record = static_cast<RecordType>(in.U8());
        switch (record) {
            case RecordType::BinaryLibrary:
                ReadLibrary();
                break;
            case RecordType::MessageEnd:
                // References can name objects that appear later in the stream, so they are
                // resolved only once the last object is registered.
                Resolve();
                // graph is a member, so without the move this would not be treated as a move from
                // a local.
                return std::move(graph);
            case RecordType::BinaryObjectString:
                ReadString();
                break;
            case RecordType::BinaryArray:
                ReadBinaryArray();
                break;
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                ReadArraySingle(record);
                break;
            case RecordType::MethodCall:
            case RecordType::MethodReturn:
                // Needs no break, because Fail throws.
                in.Fail("method call record in a graph", offset);
            default:
                if (IsClassRecord(record)) {
                    ReadClass(record, offset, false);
                    break;
                }
                // Nulls, references and typed primitives end up here too: they only have meaning
                // inside a slot, where ReadSlot handles them.
                in.Fail("unexpected record type " + Number(static_cast<int>(record)), offset);
        }
    }
}

void Reader::ReadHeader() {
    if (in.U8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) in.Fail("no serialization header", 0);
    // Only remembered here; the object itself is looked up in Resolve.
    rootId = in.I32();
    in.I32();  // header id: unused by object graphs
    std::int32_t major = in.I32();
    std::int32_t minor = in.I32();
    // Offset 9 is where the major version starts: one type byte, then four bytes each for the root
    // id and the header id.
    if (major != 1 || minor != 0) in.Fail("unsupported version " + Number(major) + "." + Number(minor), 9);
}

// Runs after the type byte has been consumed, hence the step back by one for the offset. Called
// from the top level and from ReadSlot, since a library may also be announced just before the
// nested record that needs it.
void Reader::ReadLibrary() {
    std::size_t offset = in.Offset() - 1;
    std::int32_t id = in.I32();
    std::string name = in.String();
    // An empty name would stand for the platform's own library.
    if (name.empty()) in.Fail("library without a name", offset);
    // emplace keeps the first entry and reports false, so a repeated id fails even when both names
    // agree.
    if (!libraries.emplace(id, std::move(name)).second) in.Fail("duplicate library id " + Number(id), offset);
}

// Reads the rest of a class record, from the id on. The returned object has its direct values and
// nested objects in place, but slots holding references stay unfilled until Resolve.
ClassObject& Reader::ReadClass(RecordType record, std::size_t offset, bool inlined) {
    std::int32_t id = in.I32();
    // Inline records of value types have negative ids; nothing has id 0.
    if (id == 0 || (!inlined && id < 0)) in.Fail("invalid object id " + Number(id), offset);
    std::shared_ptr<ClassLayout> layout = ReadLayout(record);
    auto& object = graph.NewInstance(layout, id < 0);
    Register(id, object, offset);
    // A ClassWithId record names the object that first carried the layout, so layouts are filed
    // under object ids. This happens before the members are read because a nested member may be of
    // the same class and already borrow the layout, as in a linked list.
    if (record != RecordType::ClassWithId) layouts.emplace(id, layout);
    // A ClassWithId record of nine bytes can bring in as many slots as its layout has members, so
    // slots are counted for each instance and not only for each layout.
    CountValues(layout->Members().size(), offset);
    // ReadMembers, ReadSlot and ReadClass recurse, so this bounds the stack. A top-level class
    // record is level 1: with a limit of 64 the 65th level fails. The depth is not restored on
    // failure, as the Reader is then discarded.
    if (++depth > limits.maxDepth) in.Fail("records nested too deep", offset);
    ReadMembers(object);
    --depth;
    return object;
}

// Returns the shared layout of an earlier record for ClassWithId, or builds a new one from the
// names, types and library on the wire, in that order.
std::shared_ptr<ClassLayout> Reader::ReadLayout(RecordType record) {
    std::size_t offset = in.Offset();
    if (record == RecordType::ClassWithId) {
        std::int32_t metadataId = in.I32();
        auto found = layouts.find(metadataId);
        if (found == layouts.end()) in.Fail("no class metadata with id " + Number(metadataId), offset);
        return found->second;
    }
    std::string name = in.String();
    offset = in.Offset();
    std::int32_t count = in.I32();
    // Every member takes at least one byte for its name.
    if (count < 0 || static_cast<std::size_t>(count) > in.Remaining())
        in.Fail("member count " + Number(count) + " beyond the data", offset);
    // Both tests on the count come before the vectors below are sized by it.
    if (static_cast<std::size_t>(count) > limits.maxMembers)
        in.Fail("more than " + Number(static_cast<std::int64_t>(limits.maxMembers)) + " members", offset);
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) names.push_back(in.String());
    // A default Type means object, so records without a type list get members that admit an
    // instance of whatever class.
    std::vector<Type> types(static_cast<std::size_t>(count));
    if (record == RecordType::SystemClassWithMembersAndTypes || record == RecordType::ClassWithMembersAndTypes) {
        // The wire holds the codes of all members first and their details after. For an Int32, a
        // string and a library class that is three codes, then the primitive type, then the class
        // name and library id, so two loops are needed.
        std::vector<BinaryType> binaries;
        binaries.reserve(types.size());
        for (std::int32_t i = 0; i < count; ++i) {
            offset = in.Offset();
            std::uint8_t binary = in.U8();
            if (binary > kLastBinaryType) in.Fail("unknown binary type " + Number(binary), offset);
            binaries.push_back(static_cast<BinaryType>(binary));
        }
        for (std::size_t i = 0; i < types.size(); ++i) types[i] = ReadType(binaries[i]);
    }
    std::string library;
    // The library id comes after the member types. System records carry none and leave the name
    // empty.
    if (record == RecordType::ClassWithMembers || record == RecordType::ClassWithMembersAndTypes) {
        offset = in.Offset();
        std::int32_t libraryId = in.I32();
        auto found = libraries.find(libraryId);
        if (found == libraries.end()) in.Fail("unknown library id " + Number(libraryId), offset);
        library = found->second;
    }
    auto layout = std::make_shared<ClassLayout>(std::move(name), std::move(library));
    for (std::size_t i = 0; i < types.size(); ++i) layout->Add(std::move(names[i]), std::move(types[i]));
    return layout;
}

// Reads the details that follow a type code; several codes have none. The caller must have checked
// the code's range, because a value outside the switch would be read as a library class.
Type Reader::ReadType(BinaryType binary) {
    switch (binary) {
        case BinaryType::Primitive:
            return Type::Primitive(ReadPrimitiveType());
        case BinaryType::PrimitiveArray:
            return Type::PrimitiveArray(ReadPrimitiveType());
        case BinaryType::String:
            return Type::String();
        case BinaryType::Object:
            return Type::Object();
        case BinaryType::ObjectArray:
            return Type::ObjectArray();
        case BinaryType::StringArray:
            return Type::StringArray();
        case BinaryType::SystemClass:
            return Type::SystemClass(in.String());
        case BinaryType::Class:
            break;
    }
    std::string name = in.String();
    std::size_t offset = in.Offset();
    std::int32_t libraryId = in.I32();
    auto found = libraries.find(libraryId);
    if (found == libraries.end()) in.Fail("unknown library id " + Number(libraryId), offset);
    return Type::Class(std::move(name), found->second);
}

PrimitiveType Reader::ReadPrimitiveType() {
    std::size_t offset = in.Offset();
    auto type = static_cast<PrimitiveType>(in.U8());
    // Rejected here so that bad input fails with its offset; Type::Primitive would throw
    // std::invalid_argument for the same value.
    if (!IsValuePrimitive(type)) in.Fail("invalid primitive type " + Number(static_cast<int>(type)), offset);
    return type;
}

// Primitive members are bare values without a record byte, while the others start with a record.
// One record can cover several members: a run of three nulls read at index 1 moves on to index 4.
void Reader::ReadMembers(ClassObject& object) {
    const std::vector<MemberInfo>& members = object.Layout().Members();
    for (std::size_t i = 0; i < members.size();) {
        const Type& type = members[i].type;
        if (type.binary == BinaryType::Primitive) {
            object.ValueAt(i++) = ReadPrimitive(type.primitive);
        } else {
            i += ReadSlot(type, object, i, members.size() - i);
        }
    }
}

// Serves top-level and nested strings alike, with the type byte already consumed. Strings are
// reference types, so their ids must be positive in both places.
StringObject& Reader::ReadString() {
    std::size_t offset = in.Offset() - 1;
    std::int32_t id = in.I32();
    if (id <= 0) in.Fail("invalid object id " + Number(id), offset);
    auto& text = graph.Emplace<StringObject>(in.String());
    Register(id, text, offset);
    return text;
}

ArrayObject& Reader::ReadArraySingle(RecordType record) {
    std::size_t offset = in.Offset() - 1;
    std::int32_t id = in.I32();
    if (id <= 0) in.Fail("invalid object id " + Number(id), offset);
    std::int32_t length = in.I32();
    if (length < 0) in.Fail("negative array length", offset);
    auto count = static_cast<std::size_t>(length);
    // Stays the default, object, for ArraySingleObject.
    Type elementType;
    if (record == RecordType::ArraySinglePrimitive) {
        elementType = Type::Primitive(ReadPrimitiveType());
        // Char and decimal elements take at least a byte each.
        std::size_t size = std::max<std::size_t>(FixedSize(elementType.primitive), 1);
        if (count > in.Remaining() / size) in.Fail("array of " + Number(length) + " elements beyond the data", offset);
    } else if (record == RecordType::ArraySingleString) {
        elementType = Type::String();
    }
    // Object and string arrays have no test against the remaining bytes, since a short run of
    // nulls can fill many elements; this cap is what bounds them.
    CountValues(count, offset);
    auto& array =
        graph.Emplace<ArrayObject>(graph.KeepType(std::move(elementType)), BinaryArrayType::Single, std::vector<std::int32_t>{length},
                                  std::vector<std::int32_t>{});
    Register(id, array, offset);
    ReadElements(array, count);
    return array;
}

// Reads the general array record: shape, rank, one length per dimension, lower bounds if the shape
// has them, then the element type. The elements follow as one flat list whatever the rank.
ArrayObject& Reader::ReadBinaryArray() {
    std::size_t offset = in.Offset() - 1;
    std::int32_t id = in.I32();
    if (id <= 0) in.Fail("invalid object id " + Number(id), offset);
    std::uint8_t shapeCode = in.U8();
    if (shapeCode > kLastArrayType) in.Fail("unknown array type " + Number(shapeCode), offset);
    auto shape = static_cast<BinaryArrayType>(shapeCode);
    bool rectangular = shape == BinaryArrayType::Rectangular || shape == BinaryArrayType::RectangularOffset;
    std::int32_t rank = in.I32();
    if (rank < 1 || rank > kMaxRank || (!rectangular && rank != 1))
        in.Fail("invalid array rank " + Number(rank), offset);
    std::vector<std::int32_t> lengths;
    // The product of the lengths: 3 by 4 gives 12, and a zero length gives 0 for good. A product
    // over the limit sticks at maxValues + 1, which CountValues is bound to refuse.
    std::size_t count = 1;
    for (std::int32_t i = 0; i < rank; ++i) {
        std::int32_t length = in.I32();
        if (length < 0) in.Fail("negative array length", offset);
        lengths.push_back(length);
        // Capped here so that the product cannot overflow.
        count = length == 0 ? 0 : std::min(count * static_cast<std::size_t>(length), limits.maxValues + 1);
    }
    std::vector<std::int32_t> lowerBounds;
    if (HasLowerBounds(shape)) {
        for (std::int32_t i = 0; i < rank; ++i) {
            // A lower bound may be negative, but bound plus length must fit in 32 bits. With
            // length 1, a bound of 2147483646 passes and 2147483647 fails; the sum is taken in 64
            // bits so that it cannot wrap.
            std::int32_t bound = in.I32();
            if (static_cast<std::int64_t>(bound) + lengths[static_cast<std::size_t>(i)] >
                std::numeric_limits<std::int32_t>::max())
                in.Fail("array bounds out of range", offset);
            lowerBounds.push_back(bound);
        }
    }
    std::size_t typeOffset = in.Offset();
    std::uint8_t binary = in.U8();
    if (binary > kLastBinaryType) in.Fail("unknown binary type " + Number(binary), typeOffset);
    Type elementType = ReadType(static_cast<BinaryType>(binary));
    if (elementType.binary == BinaryType::Primitive) {
        // Dividing the remaining bytes avoids an overflowing product: with 100 bytes left, an
        // Int32 array can have at most 25 elements.
        std::size_t size = std::max<std::size_t>(FixedSize(elementType.primitive), 1);
        if (count > in.Remaining() / size) in.Fail("array elements beyond the data", offset);
    }
    CountValues(count, offset);
    auto& array =
        graph.Emplace<ArrayObject>(graph.KeepType(std::move(elementType)), shape, std::move(lengths), std::move(lowerBounds));
    Register(id, array, offset);
    ReadElements(array, count);
    return array;
}

// Appends exactly count elements to an empty array. Primitive elements are packed without record
// bytes; others go through ReadSlot.
void Reader::ReadElements(ArrayObject& array, std::size_t count) {
    std::pmr::vector<Value>& elements = array.Elements();
    const Type& type = array.ElementType();
    // Runs of nulls let count far exceed the bytes left, so room is reserved for at most one
    // element per byte and longer runs grow the vector.
    elements.reserve(std::min(count, in.Remaining()));
    if (type.binary == BinaryType::Primitive) {
        for (std::size_t i = 0; i < count; ++i) elements.push_back(ReadPrimitive(type.primitive));
        return;
    }
    while (elements.size() < count) {
        std::size_t index = elements.size();
        // The element must exist before ReadSlot runs, because SlotOf indexes into the vector.
        elements.emplace_back();
        std::size_t filled = ReadSlot(type, array, index, count - index);
        // Adds the rest of a run as empty values: a run of four at index 2 leaves six elements. A
        // single record fills one slot and changes nothing here.
        elements.resize(index + filled);
    }
}

// Loops only to get past library records in front of the real one. Arrays are not accepted in
// place: they stand at the top level and are reached by reference.
std::size_t Reader::ReadSlot(const Type& type, Object& owner, std::size_t index, std::size_t slotsLeft) {
    for (;;) {
        std::size_t offset = in.Offset();
        auto record = static_cast<RecordType>(in.U8());
        switch (record) {
            case RecordType::BinaryLibrary:
                ReadLibrary();
                continue;
            // Nulls write nothing, so the slot keeps its initial value.
            case RecordType::ObjectNull:
                return 1;
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                // The two forms differ only in the width of the count. The limit slotsLeft
                // includes the current slot, and a run of zero is refused because the callers'
                // loops would not advance.
                std::int64_t count = record == RecordType::ObjectNullMultiple256 ? in.U8() : in.I32();
                if (count < 1 || static_cast<std::uint64_t>(count) > slotsLeft)
                    in.Fail("run of " + Number(count) + " nulls where " + Number(static_cast<std::int64_t>(slotsLeft)) +
                                " values are left",
                            offset);
                return static_cast<std::size_t>(count);
            }
            case RecordType::MemberReference: {
                std::int32_t id = in.I32();
                if (id <= 0) in.Fail("reference to invalid id " + Number(id), offset);
                // The owner and index are kept instead of a pointer to the slot, since an array's
                // vector may reallocate while it grows. The type is kept by pointer, so layouts
                // and element types must stay put until Resolve.
                fixups.push_back({&owner, index, id, &type, offset});
                return 1;
            }
            case RecordType::BinaryObjectString:
                if (type.binary != BinaryType::String && type.binary != BinaryType::Object)
                    in.Fail("string where " + type.FullName() + " belongs", offset);
                SlotOf(owner, index) = Value(&ReadString());
                return 1;
            case RecordType::MemberPrimitiveTyped:
                // A value with its own type byte is a boxed primitive, which only an object slot
                // can hold. Members declared primitive never get here from ReadMembers.
                if (type.binary != BinaryType::Object)
                    in.Fail("primitive where " + type.FullName() + " belongs", offset);
                SlotOf(owner, index) = ReadPrimitive(ReadPrimitiveType());
                return 1;
            case RecordType::MethodCall:
            case RecordType::MethodReturn:
                in.Fail("method call record in a graph", offset);
            default:
                break;
        }
        if (!IsClassRecord(record))
            in.Fail("unexpected record type " + Number(static_cast<int>(record)) + " inside an object", offset);
        // Turns away slots for strings and arrays before the nested record is read. The exact
        // class is checked afterwards, once its name is known.
        if (type.binary != BinaryType::Object && type.binary != BinaryType::SystemClass &&
            type.binary != BinaryType::Class)
            in.Fail("class record where " + type.FullName() + " belongs", offset);
        // Being nested, the record may have a negative id.
        ClassObject& object = ReadClass(record, offset, true);
        if (!type.Admits(object)) in.Fail("class " + object.Name() + " where " + type.FullName() + " belongs", offset);
        SlotOf(owner, index) = Value(&object);
        return 1;
    }
}

// Reads a bare value; the type must already have passed IsValuePrimitive. Fixed-size types are
// taken as raw bits, without conversion.
Primitive Reader::ReadPrimitive(PrimitiveType type) {
    std::size_t offset = in.Offset();
    switch (type) {
        case PrimitiveType::Char:
            return Primitive::Char(in.Char());
        case PrimitiveType::Decimal: {
            std::string text = in.String();
            // Primitive::Decimal throws std::invalid_argument on bad text, so testing first turns
            // that into a format error with an offset.
            if (!Primitive::IsDecimalText(text)) in.Fail("invalid decimal", offset);
            return Primitive::Decimal(std::move(text));
        }
        case PrimitiveType::DateTime: {
            std::uint64_t bits = in.Bits(8);
            // The mask drops the top two bits, which hold the kind of date, and leaves 62 bits of
            // ticks for the range test. The stored value keeps all 64.
            if (static_cast<std::int64_t>(bits & 0x3FFFFFFFFFFFFFFFull) > DateTime::kMaxTicks)
                in.Fail("date out of range", offset);
            return Primitive::FromBits(type, bits);
        }
        default:
            return Primitive::FromBits(type, in.Bits(FixedSize(type)));
    }
}

// Classes, strings and arrays share one id space, and an id may be used once.
void Reader::Register(std::int32_t id, Object& object, std::size_t offset) {
    if (!objects.Add(id, object)) in.Fail("duplicate object id " + Number(id), offset);
}

void Reader::CountValues(std::size_t count, std::size_t offset) {
    // values never exceeds maxValues, so the subtraction cannot wrap, whereas adding count first
    // could. With a limit of 1048576 and 1048570 used, 6 more pass and 7 fail.
    if (count > limits.maxValues - values)
        in.Fail("more than " + Number(static_cast<std::int64_t>(limits.maxValues)) + " values", offset);
    values += count;
}

// Fills the slots that referred to objects by id. Types are checked here because a target may not
// have been read when its reference was.
void Reader::Resolve() {
    for (const Fixup& fixup : fixups) {
        Object* found = objects.Find(fixup.id);
        if (!found) in.Fail("reference to missing object " + Number(fixup.id), fixup.offset);
        Object& target = *found;
        if (!fixup.expected->Admits(target))
            in.Fail("reference to " + Type::NameOf(target) + " where " + fixup.expected->FullName() + " belongs",
                    fixup.offset);
        SlotOf(*fixup.owner, fixup.index) = Value(&target);
    }
    Object* root = objects.Find(rootId);
    // Offset 1 is the root id's place in the header.
    if (!root) in.Fail("root object " + Number(rootId) + " missing", 1);
    graph.SetRoot(*root);
}

// Only classes and arrays own slots, so whatever is not a class is cast to an array. The index
// must already exist.
Value& Reader::SlotOf(Object& owner, std::size_t index) {
    if (owner.Kind() == ObjectKind::Class) return static_cast<ClassObject&>(owner).ValueAt(index);
    return static_cast<ArrayObject&>(owner).Elements()[index];
}

}  // namespace platform::nrbf
