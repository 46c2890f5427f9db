#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Backends draw '\n' as a line break; these split and count the way both measure.
void ForEachTextLine(std::string_view utf8, const std::function<void(std::string_view)>& line);
std::size_t CodePointCount(std::string_view utf8);
// The text with line breaks put in for a box that fits `width` characters: between words where a
// line would run past it, inside a word only when the word alone is longer. Breaks already in the
// text stay.
std::string WrapText(std::string_view utf8, std::size_t width);

} // namespace platform
