#pragma once

// Hand-made streams for the reader's error cases: a few records at a time,
// written byte by byte so that each case shows exactly what is wrong.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace nrbftest {

class StreamBytes {
public:
    StreamBytes& U8(std::uint8_t value) {
        bytes.push_back(value);
        return *this;
    }
    StreamBytes& I32(std::int32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
        return *this;
    }
    StreamBytes& I64(std::int64_t value) {
        for (int i = 0; i < 8; ++i)
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i)));
        return *this;
    }
    // A length-prefixed string of fewer than 128 bytes.
    StreamBytes& String(std::string_view text) {
        bytes.push_back(static_cast<std::uint8_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    StreamBytes& Header(std::int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    StreamBytes& End() { return U8(11); }
    StreamBytes& Library(std::int32_t id) { return U8(12).I32(id).String("Game"); }
    // A system class with one member of BinaryType `binary`; the caller adds
    // the additional type information and the value.
    StreamBytes& ClassOfOne(std::int32_t id, std::string_view member, std::uint8_t binary) {
        return U8(4).I32(id).String("C").I32(1).String(member).U8(binary);
    }
    // ClassOfOne(id, "a", Primitive Int32) with the value 5.
    StreamBytes& IntClass(std::int32_t id) { return ClassOfOne(id, "a", 0).U8(8).I32(5); }

    std::size_t Size() const { return bytes.size(); }
    operator std::span<const std::uint8_t>() const { return bytes; }

private:
    std::vector<std::uint8_t> bytes;
};

}  // namespace nrbftest
