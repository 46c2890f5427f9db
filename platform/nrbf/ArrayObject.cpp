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

std::string ArrayObject::FullName() const {
    return elementType.FullName() + "[" + std::string(lengths.empty() ? 0 : lengths.size() - 1, ',') + "]";
}

}  // namespace platform::nrbf
