#pragma once

#include "platform/nrbf/Codes.h"
#include "platform/nrbf/DateTime.h"

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform::nrbf {

// One value of a primitive type, kept exactly as the wire has it: the type
// and the value's bits (a decimal as its text). The accessors check the type.
class Primitive {
public:
    // Inline: a save makes one for every number it holds.
    static Primitive Boolean(bool value) { return {PrimitiveType::Boolean, value ? 1u : 0u}; }
    static Primitive Byte(std::uint8_t value) { return {PrimitiveType::Byte, value}; }
    static Primitive Char(char16_t value) { return {PrimitiveType::Char, value}; }
    // Fails with std::invalid_argument on text that is no decimal number.
    static Primitive Decimal(std::string text);
    static Primitive Double(double value) { return {PrimitiveType::Double, std::bit_cast<std::uint64_t>(value)}; }
    static Primitive Int16(std::int16_t value) { return {PrimitiveType::Int16, static_cast<std::uint16_t>(value)}; }
    static Primitive Int32(std::int32_t value) { return {PrimitiveType::Int32, static_cast<std::uint32_t>(value)}; }
    static Primitive Int64(std::int64_t value) { return {PrimitiveType::Int64, static_cast<std::uint64_t>(value)}; }
    static Primitive SByte(std::int8_t value) { return {PrimitiveType::SByte, static_cast<std::uint8_t>(value)}; }
    static Primitive Single(float value) { return {PrimitiveType::Single, std::bit_cast<std::uint32_t>(value)}; }
    static Primitive TimeSpan(std::int64_t ticks) {
        return {PrimitiveType::TimeSpan, static_cast<std::uint64_t>(ticks)};
    }
    static Primitive DateTime(nrbf::DateTime value) { return {PrimitiveType::DateTime, value.ToBits()}; }
    static Primitive UInt16(std::uint16_t value) { return {PrimitiveType::UInt16, value}; }
    static Primitive UInt32(std::uint32_t value) { return {PrimitiveType::UInt32, value}; }
    static Primitive UInt64(std::uint64_t value) { return {PrimitiveType::UInt64, value}; }
    // The little-endian bits of a fixed-size type, or a Char's code unit.
    static Primitive FromBits(PrimitiveType type, std::uint64_t bits);

    // "-12.5", "0": what the platform writes for a decimal.
    static bool IsDecimalText(std::string_view text);

    PrimitiveType Kind() const { return kind; }
    std::uint64_t Bits() const { return bits; }

    bool AsBoolean() const;
    std::uint8_t AsByte() const;
    char16_t AsChar() const;
    const std::string& AsDecimal() const;
    double AsDouble() const;
    std::int16_t AsInt16() const;
    std::int32_t AsInt32() const;
    std::int64_t AsInt64() const;
    std::int8_t AsSByte() const;
    float AsSingle() const;
    std::int64_t AsTimeSpan() const;
    nrbf::DateTime AsDateTime() const;
    std::uint16_t AsUInt16() const;
    std::uint32_t AsUInt32() const;
    std::uint64_t AsUInt64() const;

    bool operator==(const Primitive& other) const;

private:
    Primitive(PrimitiveType kind, std::uint64_t bits) : kind(kind), bits(bits) {}
    void Expect(PrimitiveType wanted) const;

    PrimitiveType kind;
    std::uint64_t bits;
    std::shared_ptr<const std::string> text;  // Decimal only
};

}  // namespace platform::nrbf
