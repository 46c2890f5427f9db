#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace platform::nrbf {

// Little-endian output of the format's basic values.
class ByteWriter {
public:
    void U8(std::uint8_t value) { *Grow(1) = value; }
    void I32(std::int32_t value) { Bits(static_cast<std::uint32_t>(value), 4); }
    // 1, 2, 4 or 8 bytes, little-endian.
    void Bits(std::uint64_t value, std::size_t size) {
        std::uint8_t* at = Grow(size);
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(at, &value, size);
        } else {
            for (std::size_t i = 0; i < size; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
        }
    }
    // A length-prefixed UTF-8 string.
    void String(std::string_view text);
    // A UTF-16 code unit, UTF-8 encoded as the platform writes a char.
    void Char(char16_t value);

    std::vector<std::uint8_t> Take() {
        bytes.resize(used);
        used = 0;
        return std::move(bytes);
    }

private:
    // Room for `count` more bytes; the buffer grows by doubling, ahead of what is written.
    std::uint8_t* Grow(std::size_t count) {
        if (bytes.size() - used < count) [[unlikely]]
            bytes.resize(std::max(bytes.size() * 2, used + count + kFirstSize));
        std::uint8_t* at = bytes.data() + used;
        used += count;
        return at;
    }

    static constexpr std::size_t kFirstSize = 4096;
    std::vector<std::uint8_t> bytes;
    std::size_t used = 0;
};

}  // namespace platform::nrbf
