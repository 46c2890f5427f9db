/*
 * Encodes the writer's variable-length values, strings and chars, and regrows the buffer that each
 * write appends to. Both encoders check their input before the first byte goes out, so a refused
 * value leaves the output as it was.
 */
#include "platform/nrbf/ByteWriter.h"

#include "platform/nrbf/Utf8.h"

#include <stdexcept>

namespace platform::nrbf {

void ByteWriter::String(std::string_view text) {
    if (text.size() > 0x7FFFFFFF) throw std::length_error("nrbf: string too long");
    // The reader refuses what the platform would read as replacement characters.
    if (!IsValidUtf8(text)) throw std::invalid_argument("nrbf: string is not valid UTF-8");
    auto length = static_cast<std::uint32_t>(text.size());
    // Seven bits per byte, lowest first, with the top bit set while more follow: 300 goes out as
    // AC 02, and an empty string as a single 00.
    do {
        auto part = static_cast<std::uint8_t>(length & 0x7F);
        length >>= 7;
        U8(length ? part | 0x80 : part);
    } while (length);
    if (!text.empty()) std::memcpy(Grow(text.size()), text.data(), text.size());
}

void ByteWriter::Reallocate(std::size_t size) {
    auto grown = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    // On the first call nothing has been written and there is no old buffer to copy from.
    if (used) std::memcpy(grown.get(), bytes.get(), used);
    bytes = std::move(grown);
    capacity = size;
}

void ByteWriter::Char(char16_t value) {
    if (value >= 0xD800 && value <= 0xDFFF) throw std::invalid_argument("nrbf: a lone surrogate has no UTF-8 form");
    if (value < 0x80) {
        U8(static_cast<std::uint8_t>(value));
    } else if (value < 0x800) {
        U8(static_cast<std::uint8_t>(0xC0 | (value >> 6)));
        U8(static_cast<std::uint8_t>(0x80 | (value & 0x3F)));
    } else {
        // Three bytes for the rest: U+20AC becomes E2 82 AC.
        U8(static_cast<std::uint8_t>(0xE0 | (value >> 12)));
        U8(static_cast<std::uint8_t>(0x80 | ((value >> 6) & 0x3F)));
        U8(static_cast<std::uint8_t>(0x80 | (value & 0x3F)));
    }
}

}  // namespace platform::nrbf
