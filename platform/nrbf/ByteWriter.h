#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform::nrbf {

// Little-endian output of the format's basic values.
class ByteWriter {
public:
    void U8(std::uint8_t value) { bytes.push_back(value); }
    void I32(std::int32_t value) { Bits(static_cast<std::uint32_t>(value), 4); }
    void Bits(std::uint64_t value, std::size_t size);
    // A length-prefixed UTF-8 string.
    void String(std::string_view text);
    // A UTF-16 code unit, UTF-8 encoded as the platform writes a char.
    void Char(char16_t value);

    std::vector<std::uint8_t> Take() { return std::move(bytes); }

private:
    std::vector<std::uint8_t> bytes;
};

}  // namespace platform::nrbf
