#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace platform::ui {

// A stretch of text in one style, or one inline sprite.
struct TextRun {
    std::string text;
    bool hasColor = false;  // else the text's own colour
    Color color;
    std::string font;  // empty: the text's own face
    bool sprite = false;
    int spriteIndex = -1;    // "<sprite=N>", or -1
    std::string spriteName;  // "<sprite name="...">"

    bool SameStyle(const TextRun& o) const {
        return !sprite && !o.sprite && hasColor == o.hasColor && (!hasColor || color == o.color) && font == o.font;
    }
};

// The markup of texts: <color=#RRGGBB[AA]> or <color=name> ... </color>,
// <font="name"> ... </font>, <sprite=N> and <sprite name="name">. Colours and
// fonts nest; a closing tag ends the innermost one, and one left open runs to the
// end. Anything that is not a known, well-formed tag shows as it is written.
class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view markup);
};

}  // namespace platform::ui
