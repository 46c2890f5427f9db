#include "platform/nrbf/ArrayObject.h"

#include "platform/nrbf/FormatError.h"

#include <utility>

namespace platform::nrbf {

ArrayObject::ArrayObject(Type elementType, BinaryArrayType shape, std::vector<std::int32_t> lengths,
                         std::vector<std::int32_t> lowerBounds)
    : Object(ObjectKind::Array),
      elementType(std::move(elementType)),
      shape(shape),
      lengths(std::move(lengths)),
      lowerBounds(std::move(lowerBounds)) {}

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
    return elements.at(x * height + y);
}

bool ArrayObject::HasName(std::string_view name, std::string_view suffix) const {
    // Ours: the element's name and suffix, then "[" and rank - 1 commas and "]".
    std::size_t commas = lengths.empty() ? 0 : lengths.size() - 1;
    auto [element, elementSuffix] = elementType.NameParts();
    std::size_t size = element.size() + elementSuffix.size() + commas + 2;
    if (name.size() + suffix.size() != size) return false;
    std::size_t at = 0;
    // The character of our name at `index`, against the pieces of the other.
    auto other = [&](std::size_t index) { return index < name.size() ? name[index] : suffix[index - name.size()]; };
    for (char c : element)
        if (other(at++) != c) return false;
    for (char c : elementSuffix)
        if (other(at++) != c) return false;
    if (other(at++) != '[') return false;
    for (std::size_t i = 0; i < commas; ++i)
        if (other(at++) != ',') return false;
    return other(at) == ']';
}

std::string ArrayObject::FullName() const {
    return elementType.FullName() + "[" + std::string(lengths.empty() ? 0 : lengths.size() - 1, ',') + "]";
}

}  // namespace platform::nrbf
