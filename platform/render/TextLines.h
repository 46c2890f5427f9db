#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace platform {

// Backends draw '\n' as a line break; these split and count the way both measure.
void ForEachTextLine(std::string_view utf8, const std::function<void(std::string_view)>& line);
std::size_t CodePointCount(std::string_view utf8);

} // namespace platform
