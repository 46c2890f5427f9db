/*
 * Builds lists as instances of three members over a backing array, and reads them back. Every Make
 * ends in WithItems, which creates the array and the instance and hands out a span of the first
 * count slots for the caller to fill. Items goes the other way and returns a view into the list's
 * own array, so it copies nothing and is valid only as long as that array is.
 */
#include "platform/nrbf/List.h"

#include "platform/nrbf/Enum.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace platform::nrbf {

namespace {

constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";

Value DefaultOf(Graph& graph, const Type& element) {
    // This test comes first so that an enumeration's spare slot gets an instance with value 0
    // instead of the null that other class types get.
    if (element.isEnum) return &Enum::Make(graph, element, 0);
    if (element.binary != BinaryType::Primitive) return {};
    switch (element.primitive) {
        case PrimitiveType::Decimal:
            // Decimal is held as text and FromBits rejects it, so its zero is made from a string.
            return Primitive::Decimal("0");
        case PrimitiveType::Char:
            return Primitive::Char(0);
        default:
            return Primitive::FromBits(element.primitive, 0);
    }
}

}  // namespace

// The parameter is moved into the member first, so the layout and the key must read this->element;
// this relies on element being declared before them.
ListShape::ListShape(Type element)
    : element(std::move(element)),
      layout(ClassLayout::Make(List::ClassName(this->element), "",
                               {{"_items", Type::ArrayOf(this->element)},
                                {"_size", Type::Int32()},
                                {"_version", Type::Int32()}})),
      emptyKey("empty array of " + this->element.QualifiedName()) {}

std::string List::ClassName(const Type& element) { return std::string(kListPrefix) + element.QualifiedName() + "]]"; }

Type List::TypeOf(const Type& element) { return Type::SystemClass(ClassName(element)); }

std::int32_t List::CapacityFor(std::size_t count) {
    if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("nrbf: list too long");
    // Five items take the capacity from 0 to 4 to 8. The count runs in 64 bits because doubling
    // can reach 2147483648, one more than an Int32 holds, which is then cut to 2147483647.
    std::int64_t capacity = 0;
    while (capacity < static_cast<std::int64_t>(count)) capacity = capacity == 0 ? 4 : capacity * 2;
    return static_cast<std::int32_t>(std::min<std::int64_t>(capacity, std::numeric_limits<std::int32_t>::max()));
}

ClassObject& List::Make(Graph& graph, const Type& element, std::vector<Value> items) {
    return Make(graph, ListShape(element), std::move(items));
}

ClassObject& List::Make(Graph& graph, const ListShape& shape, std::vector<Value> items) {
    // The size is read before the call, since items is moved from within the same argument list.
    std::size_t count = items.size();
    return Make(graph, shape, std::move(items), CapacityFor(count), static_cast<std::int32_t>(count));
}

ClassObject& List::Make(Graph& graph, const Type& element, std::vector<Value> items, std::int32_t capacity,
                        std::int32_t version) {
    return Make(graph, ListShape(element), std::move(items), capacity, version);
}

ClassObject& List::Make(Graph& graph, const ListShape& shape, std::vector<Value> items, std::int32_t capacity,
                        std::int32_t version) {
    std::span<Value> slots;
    ClassObject& list = WithItems(graph, shape, items.size(), capacity, version, slots);
    std::move(items.begin(), items.end(), slots.begin());
    return list;
}

ClassObject& List::WithItems(Graph& graph, const ListShape& shape, std::size_t count, std::int32_t capacity,
                             std::int32_t version, std::span<Value>& items) {
    if (capacity < 0 || static_cast<std::size_t>(capacity) < count)
        throw std::invalid_argument("nrbf: list capacity below its count");
    const Type& element = shape.element;
    Object* array;
    items = {};
    if (capacity == 0) {
        // Capacity 0 implies count 0 here, so the items span stays empty and nothing is written
        // into the array that other lists share.
        array = &graph.Shared(shape.emptyKey, [&element](Graph& owner) -> Object& { return owner.NewArray(element, {}); });
    } else {
        ArrayObject& slots = graph.NewArrayOfNulls(element, static_cast<std::size_t>(capacity));
        // With 5 items and capacity 8, slots 5, 6 and 7 get defaults, while the first 5 stay null
        // until the caller sets them.
        for (std::size_t spare = count; spare < slots.Size(); ++spare)
            slots.Elements()[spare] = DefaultOf(graph, element);
        items = std::span<Value>(slots.Elements()).first(count);
        array = &slots;
    }
    ClassObject& list = graph.NewInstance(shape.layout, false);
    list.ValueAt(0) = array;
    list.ValueAt(1) = Primitive::Int32(static_cast<std::int32_t>(count));
    list.ValueAt(2) = Primitive::Int32(version);
    return list;
}

std::span<const Value> List::Items(const Value& list) {
    const ClassObject& object = list.AsClass();
    if (!object.Name().starts_with(kListPrefix)) throw FormatError("expected a list, found class " + object.Name());
    const ArrayObject& items = object.GetArray("_items");
    std::int32_t size = object.Get<std::int32_t>("_size");
    // The sign is tested before the cast, which would turn a negative size into a huge one. An
    // array longer than the size is normal spare capacity.
    if (items.Rank() != 1 || size < 0 || static_cast<std::size_t>(size) > items.Size())
        throw FormatError(object.Name() + " has " + std::to_string(size) + " items in an array of " +
                          std::to_string(items.Size()));
    return std::span<const Value>(items.Elements()).first(static_cast<std::size_t>(size));
}

}  // namespace platform::nrbf
