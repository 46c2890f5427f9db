/*
 * Decodes strings and chars from a byte span, checking them before moving past their text. Bad
 * input ends in a FormatError that carries an offset: the start of the item, or the offending byte
 * for bad UTF-8 inside a string.
 */
#include "platform/nrbf/ByteReader.h"

#include "platform/nrbf/FormatError.h"
#include "platform/nrbf/Utf8.h"

namespace platform::nrbf {

void ByteReader::Fail(std::string_view what) const { Fail(what, position); }

void ByteReader::Fail(std::string_view what, std::size_t offset) const { throw FormatError(std::string(what), offset); }

void ByteReader::FailShort(std::string_view what) const { Fail("unexpected end of data in " + std::string(what)); }

std::string ByteReader::String() {
    std::size_t start = position;
    std::uint32_t length = 0;
    // Seven bits per byte, lowest first, the high bit meaning more follow: AC 02 gives 0x2C + (2
    // << 7) = 300. A sixth byte would need shift 35 and is refused.
    for (int shift = 0;; shift += 7) {
        if (shift == 35) Fail("string length of more than five bytes", start);
        std::uint8_t part = U8();
        length |= static_cast<std::uint32_t>(part & 0x7F) << shift;
        if (!(part & 0x80)) break;
    }
    if (length > 0x7FFFFFFF) Fail("negative string length", start);
    // Checked before subspan, which does not check its own range.
    if (length > Remaining()) Fail("string length " + std::to_string(length) + " beyond the data", start);
    auto text = bytes.subspan(position, length);
    std::size_t invalid = FirstInvalidUtf8(text);
    if (invalid != text.size()) Fail("invalid UTF-8 in a string", position + invalid);
    position += length;
    return std::string(text.begin(), text.end());
}

char16_t ByteReader::Char() {
    std::size_t start = position;
    Need(1, "a char");
    char32_t codePoint;
    std::size_t length = Utf8SequenceLength(bytes.subspan(position), codePoint);
    // One char16_t cannot hold a code point that needs a surrogate pair.
    if (length == 0 || codePoint > 0xFFFF) Fail("invalid UTF-8 in a char", start);
    position += length;
    return static_cast<char16_t>(codePoint);
}

}  // namespace platform::nrbf
