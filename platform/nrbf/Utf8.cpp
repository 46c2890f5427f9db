/*
 * Checks text for valid UTF-8. FirstInvalidUtf8 walks the bytes, passes over ASCII and hands each
 * other lead byte to Utf8SequenceLength, whose 0 stops the walk at that offset. IsValidUtf8 is
 * true when the walk reaches the end, which empty text does at once.
 */
#include "platform/nrbf/Utf8.h"

#include <cstring>

namespace platform::nrbf {

std::size_t Utf8SequenceLength(std::span<const std::uint8_t> text, char32_t& codePoint) {
    if (text.empty()) return 0;
    std::uint8_t lead = text[0];
    std::size_t length;
    char32_t minimum;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        minimum = 0x80;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        minimum = 0x800;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        minimum = 0x10000;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((text[i] & 0xC0) != 0x80) return 0;
        // Six more bits per continuation byte: E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
        codePoint = (codePoint << 6) | (text[i] & 0x3F);
    }
    // C0 80 has the form of a two-byte sequence but decodes to 0, below the minimum of 0x80, so it
    // is overlong.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
    return length;
}

std::size_t FirstInvalidUtf8(std::span<const std::uint8_t> text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // Saves are nearly all ASCII: skip it eight bytes at a time.
        std::uint64_t word;
        if (text.size() - i >= sizeof word) {
            std::memcpy(&word, text.data() + i, sizeof word);
            // Non-ASCII bytes have their top bit set, so an empty mask means eight ASCII bytes.
            if (!(word & 0x8080808080808080ull)) {
                i += sizeof word;
                continue;
            }
        }
        if (text[i] < 0x80) {
            ++i;
            continue;
        }
        char32_t codePoint;
        std::size_t length = Utf8SequenceLength(text.subspan(i), codePoint);
        if (length == 0) return i;
        i += length;
    }
    return i;
}

bool IsValidUtf8(std::string_view text) {
    std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    return FirstInvalidUtf8(bytes) == bytes.size();
}

}  // namespace platform::nrbf
