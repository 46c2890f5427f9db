#include "platform/render/TextLines.h"

namespace platform {

void ForEachTextLine(std::string_view utf8, const std::function<void(std::string_view)>& line) {
    std::size_t start = 0;
    while (true) {
        std::size_t end = utf8.find('\n', start);
        if (end == std::string_view::npos) {
            line(utf8.substr(start));
            return;
        }
        line(utf8.substr(start, end - start));
        start = end + 1;
    }
}

std::size_t CodePointCount(std::string_view utf8) {
    std::size_t n = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

} // namespace platform
