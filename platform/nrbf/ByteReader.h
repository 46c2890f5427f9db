#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace platform::nrbf {

// A cursor over untrusted bytes: every read is checked against the bytes
// left, and every failure is a FormatError that names the offset.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes(bytes) {}

    std::size_t Offset() const { return position; }
    std::size_t Remaining() const { return bytes.size() - position; }

    // Inline: these run for nearly every byte of a save.
    std::uint8_t U8() {
        Need(1, "a byte");
        return bytes[position++];
    }
    std::int32_t I32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Bits(4))); }
    // 1, 2, 4 or 8 bytes, little-endian.
    std::uint64_t Bits(std::size_t size) {
        Need(size, "a number");
        std::uint64_t value = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&value, bytes.data() + position, size);
        } else {
            for (std::size_t i = 0; i < size; ++i)
                value |= static_cast<std::uint64_t>(bytes[position + i]) << (8 * i);
        }
        position += size;
        return value;
    }
    // A length-prefixed UTF-8 string.
    std::string String();
    // One UTF-8 encoded UTF-16 code unit, as the platform writes a char.
    char16_t Char();

    [[noreturn]] void Fail(std::string_view what) const;
    [[noreturn]] void Fail(std::string_view what, std::size_t offset) const;

private:
    void Need(std::size_t count, std::string_view what) const {
        if (count > Remaining()) [[unlikely]]
            FailShort(what);
    }
    [[noreturn]] void FailShort(std::string_view what) const;

    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

}  // namespace platform::nrbf
