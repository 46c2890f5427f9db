/*
 * Keeps an array's elements in one flat vector beside its shape, and derives size, position and
 * type name from the two. Construction records the shape but adds no elements; those go in through
 * Elements(), and ExpectedSize gives the count to reach.
 */
#include "platform/nrbf/ArrayObject.h"

#include "platform/nrbf/FormatError.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace platform::nrbf {

ArrayObject::ArrayObject(const Type& elementType, BinaryArrayType shape, std::span<const std::int32_t> lengths,
                         std::span<const std::int32_t> lowerBounds, std::pmr::memory_resource* memory)
    : Object(ObjectKind::Array),
      elementType(&elementType),
      shape(shape),
      lengths(lengths.begin(), lengths.end(), memory),
      lowerBounds(lowerBounds.begin(), lowerBounds.end(), memory),
      elements(memory) {}

// Lengths {3, 4} give 12, and a zero length gives 0. With no lengths at all the product stays 1.
std::size_t ArrayObject::ExpectedSize() const {
    std::size_t size = 1;
    for (std::int32_t length : lengths) size *= static_cast<std::size_t>(length);
    return size;
}

const Value& ArrayObject::At(std::size_t x, std::size_t y) const {
    if (lengths.size() != 2) throw FormatError(FullName() + " is not two-dimensional");
    auto width = static_cast<std::size_t>(lengths[0]);
    auto height = static_cast<std::size_t>(lengths[1]);
    if (x >= width || y >= height) throw FormatError("index out of range of " + FullName());
    // Row-major position: with lengths {3, 4}, At(2, 1) reads element 2 * 4 + 1 = 9. The checked
    // at() still matters, as fewer elements may be present than the lengths call for.
    return elements.at(x * height + y);
}

namespace {

// Whether the pieces of `a`, joined, are the pieces of `b`, joined; nothing is built.
bool SameJoined(std::initializer_list<std::string_view> a, std::initializer_list<std::string_view> b) {
    std::size_t sizeA = 0, sizeB = 0;
    for (std::string_view piece : a) sizeA += piece.size();
    for (std::string_view piece : b) sizeB += piece.size();
    if (sizeA != sizeB) return false;
    const std::string_view* pa = a.begin();
    const std::string_view* pb = b.begin();
    std::size_t atA = 0, atB = 0;
    while (pa != a.end() && pb != b.end()) {
        // Compares the longest run that lies within both current pieces, so the two sides may be
        // split at different places: "Item" + "[]" against "It" + "em[]" goes "It", "em", "[]". An
        // empty piece gives a run of 0 and is stepped over.
        const std::size_t n = std::min(pa->size() - atA, pb->size() - atB);
        if (pa->substr(atA, n) != pb->substr(atB, n)) return false;
        atA += n;
        atB += n;
        if (atA == pa->size()) ++pa, atA = 0;
        if (atB == pb->size()) ++pb, atB = 0;
    }
    return true;
}

}  // namespace

bool ArrayObject::HasName(std::string_view name, std::string_view suffix) const {
    // Ours: the element's name and suffix, then "[", rank - 1 commas and "]".
    static constexpr std::string_view ranks[] = {"[]", "[,]", "[,,]", "[,,,]"};
    const std::size_t commas = lengths.empty() ? 0 : lengths.size() - 1;
    auto [element, elementSuffix] = elementType->NameParts();
    // Up to four dimensions the bracket text comes from the table, without an allocation; higher
    // ranks build it.
    if (commas < std::size(ranks)) return SameJoined({name, suffix}, {element, elementSuffix, ranks[commas]});
    const std::string rank = "[" + std::string(commas, ',') + "]";
    return SameJoined({name, suffix}, {element, elementSuffix, rank});
}

std::string ArrayObject::FullName() const {
    return elementType->FullName() + "[" + std::string(lengths.empty() ? 0 : lengths.size() - 1, ',') + "]";
}

}  // namespace platform::nrbf
