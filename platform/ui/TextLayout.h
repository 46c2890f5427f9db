#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/ui/RichText.h"

namespace platform::ui {

class FontMap;

// Runs of rich text broken into lines: words go on a line while they fit the wrap
// width, a word wider than a whole line is broken between characters, '\n' always
// breaks. Units are the text's own (canvas units); widths come from the renderer's
// text measure.
class TextLayout {
public:
    struct Piece {
        std::string text;  // empty for a sprite
        std::shared_ptr<const Sprite> sprite;
        TextStyle style;
        bool hasColor = false;
        Color color;
        float x = 0, width = 0;
        float height = 0;  // the line height of its style
    };
    struct Line {
        std::vector<Piece> pieces;
        float top = 0, width = 0, height = 0;
    };
    struct Settings {
        std::string face;  // the text's own face, resolved
        float fontSize = 16;
        float wrapWidth = 0;  // 0 or less: no wrapping
    };
    using SpriteFinder = std::function<std::shared_ptr<const Sprite>(const TextRun&)>;

    TextLayout() = default;
    TextLayout(const std::vector<TextRun>& runs, const Settings& settings, Renderer& measurer, const FontMap& fonts,
               const SpriteFinder& findSprite);

    const std::vector<Line>& Lines() const { return lines; }
    // The widest line and the sum of line heights; nothing for an empty text.
    Vector2 Size() const { return size; }

private:
    std::vector<Line> lines;
    Vector2 size;
};

}  // namespace platform::ui
