/*
 * Breaks styled runs into lines in two stages. The constructor cuts each run into words, spaces,
 * newlines and sprites, and a Builder holds words and spaces back until it knows whether they fit.
 * CommitWord then chooses the line, Place appends to it and Break closes it. Finish must come
 * before the lines are read, since the last word and line are still pending until then; tops and
 * the total size are added up afterwards.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>

#include "platform/ui/FontMap.h"

namespace platform::ui {

namespace {

// Reads the length of a UTF-8 character from its first byte. Any byte below 0xC0 counts as 1, so a
// stray continuation byte still moves the caller forward.
std::size_t CodePointLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

struct Style {
    TextStyle text;
    bool hasColor;
    Color color;
    float lineHeight;
};

// The smallest unit handed to the Builder. The style is an index into its list, and Add fills in
// the width.
struct Atom {
    enum class Kind { Word, Space, Newline, Sprite } kind;
    std::string text;
    int style;
    std::shared_ptr<const Sprite> sprite;
    float width = 0;
};

// Holds the line being built, the word not yet placed and the spaces before it. It refers to the
// caller's settings, measurer and lines, so these must outlive it.
class Builder {
public:
    Builder(const TextLayout::Settings& settings, Renderer& measurer, std::vector<TextLayout::Line>& lines)
        : settings(settings), measurer(measurer), lines(lines), wrap(settings.wrapWidth > 0) {
        baseLineHeight = measurer.MeasureText("A", {settings.face, settings.fontSize}).y;
    }

    int AddStyle(const TextRun& run, const FontMap& fonts) {
        Style s;
        s.text = {run.font.empty() ? settings.face : fonts.Resolve(run.font), settings.fontSize};
        s.hasColor = run.hasColor;
        s.color = run.color;
        s.lineHeight = measurer.MeasureText("A", s.text).y;
        styles.push_back(std::move(s));
        return static_cast<int>(styles.size()) - 1;
    }

    void Add(Atom atom) {
        switch (atom.kind) {
            case Atom::Kind::Space:
                // A space ends the word before it, but is itself placed only when another word
                // follows; spaces at the end of a line therefore add no width.
                CommitWord();
                atom.width = Measure(atom.text, atom.style);
                spaceWidth += atom.width;
                spaces.push_back(std::move(atom));
                break;
            case Atom::Kind::Newline:
                CommitWord();
                DropSpaces();
                Break();
                break;
            case Atom::Kind::Word:
                atom.width = Measure(atom.text, atom.style);
                // Words and sprites that meet without a space gather here across runs, so a change
                // of style inside a word gives no place to wrap.
                wordWidth += atom.width;
                word.push_back(std::move(atom));
                break;
            case Atom::Kind::Sprite:
                // A sprite the text cannot find takes no room and shows nothing.
                if (!atom.sprite) break;
                // The height is the font size and the width follows the sprite's proportions: 64
                // by 32 at size 36 is 72 wide.
                atom.width = settings.fontSize * atom.sprite->Size().x / atom.sprite->Size().y;
                wordWidth += atom.width;
                word.push_back(std::move(atom));
                break;
        }
        any = true;
    }

    void Finish() {
        CommitWord();
        // Closes the last line, so "a" followed by a newline gives two lines, the second empty,
        // while an empty text gives none.
        if (any) Break();
    }

private:
    float Measure(const std::string& text, int style) { return measurer.MeasureText(text, styles[style].text).x; }

    void DropSpaces() {
        spaces.clear();
        spaceWidth = 0;
    }

    void Break() {
        // A line with nothing on it still takes the height of the text's own face, which keeps
        // blank lines visible.
        if (current.height <= 0) current.height = baseLineHeight;
        lines.push_back(std::move(current));
        current = {};
        x = 0;
    }

    void Place(const Atom& atom, const std::string& text, float width) {
        const Style& s = styles[atom.style];
        const bool isSprite = atom.kind == Atom::Kind::Sprite;
        auto& pieces = current.pieces;
        // Text that continues in the same font and colour joins the piece before it, so a plain
        // line becomes one piece. Sizes need no check because AddStyle gives every style the same
        // one.
        if (!isSprite && !pieces.empty() && !pieces.back().sprite && pieces.back().style.font == s.text.font &&
            pieces.back().hasColor == s.hasColor && (!s.hasColor || pieces.back().color == s.color)) {
            pieces.back().text += text;
            pieces.back().width += width;
        } else {
            TextLayout::Piece p;
            p.text = isSprite ? std::string() : text;
            p.sprite = atom.sprite;
            p.style = s.text;
            p.hasColor = s.hasColor;
            p.color = s.color;
            p.x = x;
            p.width = width;
            p.height = s.lineHeight;
            pieces.push_back(std::move(p));
        }
        x += width;
        current.width = x;
        current.height = std::max(current.height, s.lineHeight);
    }

    void CommitWord() {
        if (word.empty()) return;
        // With a width of 100, a word of 40 after 60 of text and a space of 10 would reach 110 and
        // moves down, and the space is dropped. The test for pieces keeps a long first word from
        // leaving an empty line above it.
        if (wrap && !current.pieces.empty() && x + spaceWidth + wordWidth > settings.wrapWidth) {
            Break();
            DropSpaces();
        }
        // Spaces still held at this point are kept, including those that indent the start of a
        // line.
        for (const Atom& a : spaces) Place(a, a.text, a.width);
        DropSpaces();
        if (!wrap || x + wordWidth <= settings.wrapWidth) {
            for (const Atom& a : word) Place(a, a.text, a.width);
        } else {
            SplitWord();
        }
        word.clear();
        wordWidth = 0;
    }

    // A word wider than the line: as many characters on each line as fit, at least one.
    void SplitWord() {
        for (const Atom& a : word) {
            if (a.kind == Atom::Kind::Sprite) {
                // A sprite cannot be divided, so one wider than the line gets a line to itself and
                // sticks out.
                if (x + a.width > settings.wrapWidth && !current.pieces.empty()) Break();
                Place(a, a.text, a.width);
                continue;
            }
            std::string chunk;
            float chunkWidth = 0;
            for (std::size_t i = 0; i < a.text.size();) {
                const std::size_t n =
                    std::min(CodePointLength(static_cast<unsigned char>(a.text[i])), a.text.size() - i);
                const std::string cp = a.text.substr(i, n);
                i += n;
                const float w = Measure(cp, a.style);
                // With a width of 25 and characters of 10, "abcde" becomes "ab", "cd" and "e".
                // Without the second condition, a character wider than the line would add an empty
                // line before itself.
                if (x + chunkWidth + w > settings.wrapWidth && (!current.pieces.empty() || !chunk.empty())) {
                    if (!chunk.empty()) Place(a, chunk, chunkWidth);
                    Break();
                    chunk.clear();
                    chunkWidth = 0;
                }
                chunk += cp;
                chunkWidth += w;
            }
            // The rest stays on the open line, so the next word can follow it there.
            if (!chunk.empty()) Place(a, chunk, chunkWidth);
        }
    }

    const TextLayout::Settings& settings;
    Renderer& measurer;
    std::vector<TextLayout::Line>& lines;
    const bool wrap;
    float baseLineHeight = 0;
    std::vector<Style> styles;
    TextLayout::Line current;
    float x = 0;
    std::vector<Atom> word, spaces;
    float wordWidth = 0, spaceWidth = 0;
    bool any = false;
};

}  // namespace

TextLayout::TextLayout(const std::vector<TextRun>& runs, const Settings& settings, Renderer& measurer,
                       const FontMap& fonts, const SpriteFinder& findSprite) {
    Builder builder(settings, measurer, lines);
    for (const TextRun& run : runs) {
        // Each run adds a style, a sprite's run too, because the line height around the sprite is
        // taken from it.
        const int style = builder.AddStyle(run, fonts);
        if (run.sprite) {
            builder.Add({Atom::Kind::Sprite, {}, style, findSprite(run)});
            continue;
        }
        const std::string& t = run.text;
        for (std::size_t i = 0; i < t.size();) {
            if (t[i] == '\n') {
                builder.Add({Atom::Kind::Newline, {}, style, nullptr});
                ++i;
                continue;
            }
            // Takes the longest stretch of spaces or of other characters. Only ' ' counts as a
            // space, so a tab stays part of its word.
            const bool space = t[i] == ' ';
            std::size_t end = i;
            while (end < t.size() && t[end] != '\n' && (t[end] == ' ') == space) ++end;
            builder.Add({space ? Atom::Kind::Space : Atom::Kind::Word, t.substr(i, end - i), style, nullptr});
            i = end;
        }
    }
    builder.Finish();
    // Lines stack without gaps: heights of 40 and 44 give tops of 0 and 40 and a total of 84.
    float top = 0;
    for (Line& line : lines) {
        line.top = top;
        top += line.height;
        size.x = std::max(size.x, line.width);
    }
    size.y = top;
}

}  // namespace platform::ui
