/*
 * Holds one primitive value as a type tag plus 64 raw bits, or as shared immutable text for a
 * decimal. The factories check their input and throw std::invalid_argument, while the As methods
 * first call Expect, which throws FormatError on a different tag. No conversion takes place
 * between types, so an Int32 can't be read with AsInt64.
 */
#include "platform/nrbf/Primitive.h"

#include "platform/nrbf/FormatError.h"

#include <bit>
#include <stdexcept>

namespace platform::nrbf {

Primitive Primitive::Decimal(std::string text) {
    if (!IsDecimalText(text)) throw std::invalid_argument("nrbf: not a decimal number: " + text);
    Primitive result{PrimitiveType::Decimal, 0};
    result.text = std::make_shared<const std::string>(std::move(text));
    return result;
}

Primitive Primitive::FromBits(PrimitiveType type, std::uint64_t bits) {
    if (!IsValuePrimitive(type) || type == PrimitiveType::Decimal)
        throw std::invalid_argument("nrbf: no bits form for this primitive type");
    // The result is dropped and the bits are stored as given; whatever this conversion throws on
    // is thrown here rather than later in AsDateTime.
    if (type == PrimitiveType::DateTime) nrbf::DateTime::FromBits(bits);
    return {type, bits};
}

// Accepts an optional minus, digits, and optionally a point with more digits: "-12.50" splits into
// 12 and 50. Both parts need a digit, so "-", ".5" and "1." fail, and "1.2.3" fails because its
// fraction still has a point. The limit of 64 characters leaves out the sign.
bool Primitive::IsDecimalText(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    std::size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    auto digits = [](std::string_view part) {
        for (char c : part)
            if (c < '0' || c > '9') return false;
        return !part.empty();
    };
    if (text.size() > 64 || !digits(whole)) return false;
    return point == std::string_view::npos || digits(fraction);
}

void Primitive::Expect(PrimitiveType wanted) const {
    if (kind != wanted)
        throw FormatError("expected " + std::string(PrimitiveName(wanted)) + ", found " +
                          std::string(PrimitiveName(kind)));
}

bool Primitive::AsBoolean() const {
    Expect(PrimitiveType::Boolean);
    return bits != 0;
}
std::uint8_t Primitive::AsByte() const {
    Expect(PrimitiveType::Byte);
    return static_cast<std::uint8_t>(bits);
}
char16_t Primitive::AsChar() const {
    Expect(PrimitiveType::Char);
    return static_cast<char16_t>(bits);
}
const std::string& Primitive::AsDecimal() const {
    Expect(PrimitiveType::Decimal);
    return *text;
}
double Primitive::AsDouble() const {
    Expect(PrimitiveType::Double);
    return std::bit_cast<double>(bits);
}
std::int16_t Primitive::AsInt16() const {
    Expect(PrimitiveType::Int16);
    // The cast keeps the low 16 bits, so 0xFFFF reads as -1 whatever the upper bits hold.
    return static_cast<std::int16_t>(bits);
}
std::int32_t Primitive::AsInt32() const {
    Expect(PrimitiveType::Int32);
    return static_cast<std::int32_t>(bits);
}
std::int64_t Primitive::AsInt64() const {
    Expect(PrimitiveType::Int64);
    return static_cast<std::int64_t>(bits);
}
std::int8_t Primitive::AsSByte() const {
    Expect(PrimitiveType::SByte);
    return static_cast<std::int8_t>(bits);
}
float Primitive::AsSingle() const {
    Expect(PrimitiveType::Single);
    // A Single sits in the low 32 bits, so the value is narrowed before its bits are
    // reinterpreted.
    return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
}
std::int64_t Primitive::AsTimeSpan() const {
    Expect(PrimitiveType::TimeSpan);
    return static_cast<std::int64_t>(bits);
}
nrbf::DateTime Primitive::AsDateTime() const {
    Expect(PrimitiveType::DateTime);
    return nrbf::DateTime::FromBits(bits);
}
std::uint16_t Primitive::AsUInt16() const {
    Expect(PrimitiveType::UInt16);
    return static_cast<std::uint16_t>(bits);
}
std::uint32_t Primitive::AsUInt32() const {
    Expect(PrimitiveType::UInt32);
    return static_cast<std::uint32_t>(bits);
}
std::uint64_t Primitive::AsUInt64() const {
    Expect(PrimitiveType::UInt64);
    return bits;
}

// Equality is that of the stored form, not of the number: decimals "1.0" and "1.00" differ, as do
// the doubles 0.0 and -0.0, while a NaN equals one with the same bits.
bool Primitive::operator==(const Primitive& other) const {
    if (kind != other.kind) return false;
    if (kind == PrimitiveType::Decimal) return *text == *other.text;
    return bits == other.bits;
}

}  // namespace platform::nrbf
