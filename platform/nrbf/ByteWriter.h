#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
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
            // Fixed sizes, so that each copy is one store.
            switch (size) {
                case 1: *at = static_cast<std::uint8_t>(value); return;
                case 2: Store<std::uint16_t>(at, value); return;
                case 4: Store<std::uint32_t>(at, value); return;
                case 8: Store<std::uint64_t>(at, value); return;
                default: std::memcpy(at, &value, size); return;
            }
        } else {
            for (std::size_t i = 0; i < size; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
        }
    }
    // A length-prefixed UTF-8 string.
    void String(std::string_view text);
    // A UTF-16 code unit, UTF-8 encoded as the platform writes a char.
    void Char(char16_t value);

    // Room for `size` bytes in all, made at once.
    void Reserve(std::size_t size) {
        if (size > capacity) Reallocate(size);
    }
    std::vector<std::uint8_t> Take() {
        std::vector<std::uint8_t> taken(bytes.get(), bytes.get() + used);
        bytes.reset();
        capacity = used = 0;
        return taken;
    }

private:
    template <class T>
    static void Store(std::uint8_t* at, std::uint64_t value) {
        const auto narrow = static_cast<T>(value);
        std::memcpy(at, &narrow, sizeof narrow);
    }

    // Room for `count` more bytes; the buffer grows by doubling, ahead of what is written, and is
    // never zeroed first: every byte is written before it is read.
    std::uint8_t* Grow(std::size_t count) {
        if (capacity - used < count) [[unlikely]]
            Reallocate(std::max(capacity * 2, used + count + kFirstSize));
        std::uint8_t* at = bytes.get() + used;
        used += count;
        return at;
    }
    void Reallocate(std::size_t size);

    static constexpr std::size_t kFirstSize = 64 * 1024;
    std::unique_ptr<std::uint8_t[]> bytes;
    std::size_t capacity = 0;
    std::size_t used = 0;
};

}  // namespace platform::nrbf
