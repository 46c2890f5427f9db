/*
 * Cuts UTF-8 text at line breaks and counts its code points, without checking that the bytes are
 * valid. WrapText builds on both: it takes each existing line, splits it at spaces and refills
 * lines up to the width, measured in code points rather than bytes.
 */
#include "platform/render/TextLines.h"

namespace platform {

// Empty text still gives one empty line, and "a\n" gives "a" and then an empty one.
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
    // Continuation bytes have the form 10xxxxxx and are skipped, so a two-byte "é" counts once.
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

namespace {

// The byte length of the first `n` code points of `utf8` (all of it when it has fewer).
std::size_t BytesOf(std::string_view utf8, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t seen = 0; i < utf8.size(); ++i)
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && seen++ == n) break;
    return i;
}

} // namespace

std::string WrapText(std::string_view utf8, std::size_t width) {
    if (width == 0) width = 1;
    std::string out;
    bool firstLine = true;
    ForEachTextLine(utf8, [&](std::string_view line) {
        if (!firstLine) out += '\n';
        firstLine = false;
        std::size_t used = 0;  // characters on the line being filled
        std::size_t start = 0;
        while (start <= line.size()) {
            std::size_t end = line.find(' ', start);
            if (end == std::string_view::npos) end = line.size();
            std::string_view word = line.substr(start, end - start);
            start = end + 1;
            // Runs of spaces give empty words, so they shrink to one space, and those at either
            // end of a line vanish.
            if (word.empty()) continue;
            if (used > 0 && used + 1 + CodePointCount(word) > width) {
                out += '\n';
                used = 0;
            } else if (used > 0) {
                out += ' ';
                ++used;
            }
            // A joined word is known to fit, so this runs only from an empty line: at width 4,
            // "abcdefghij" becomes "abcd", "efgh", "ij".
            while (CodePointCount(word) > width - used) {
                const std::size_t cut = BytesOf(word, width - used);
                out.append(word.substr(0, cut));
                out += '\n';
                word.remove_prefix(cut);
                used = 0;
            }
            out.append(word);
            used += CodePointCount(word);
        }
    });
    return out;
}

} // namespace platform
