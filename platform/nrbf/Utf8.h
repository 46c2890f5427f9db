#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace platform::nrbf {

// Length of the valid UTF-8 sequence that starts `text`, with its code point;
// 0 when there is none (overlong forms, surrogates and code points beyond
// U+10FFFF are invalid).
std::size_t Utf8SequenceLength(std::span<const std::uint8_t> text, char32_t& codePoint);
// The offset of the first invalid sequence, or text.size() when all is valid.
std::size_t FirstInvalidUtf8(std::span<const std::uint8_t> text);
bool IsValidUtf8(std::string_view text);

}  // namespace platform::nrbf
