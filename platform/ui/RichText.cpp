/*
 * Splits marked-up text into runs in a single pass. Parse hands each candidate between '<' and '>'
 * to Parser::Tag and sends everything else to the pending text, one character at a time. Pending
 * text becomes a run just before the style changes, so it carries the style that held while it was
 * read. Sprites become runs of their own in between. Finish has to come last, or the text after
 * the final tag would be lost.
 */
#include "platform/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <utility>

namespace platform::ui {

namespace {

struct Attribute {
    std::string key;    // lower case
    std::string value;  // without quotes
    bool hasValue = false;
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values other than EOF, which a signed char holds for
    // non-ASCII bytes; hence the cast.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// key[=value] pairs separated by blanks; values may be quoted. False on an unclosed quote.
bool SplitAttributes(std::string_view tag, std::vector<Attribute>& out) {
    std::size_t i = 0;
    while (i < tag.size()) {
        while (i < tag.size() && tag[i] == ' ') ++i;
        if (i == tag.size()) break;
        Attribute a;
        const std::size_t keyStart = i;
        while (i < tag.size() && tag[i] != '=' && tag[i] != ' ') ++i;
        a.key = Lower(tag.substr(keyStart, i - keyStart));
        if (i < tag.size() && tag[i] == '=') {
            a.hasValue = true;
            ++i;
            if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
                const char quote = tag[i++];
                const std::size_t end = tag.find(quote, i);
                if (end == std::string_view::npos) return false;
                a.value = std::string(tag.substr(i, end - i));
                // No blank is required after the closing quote: the next key may start right
                // there.
                i = end + 1;
            } else {
                const std::size_t valueStart = i;
                while (i < tag.size() && tag[i] != ' ') ++i;
                a.value = std::string(tag.substr(valueStart, i - valueStart));
            }
        }
        // A key is empty when '=' comes first, so "color = red" with blanks around the sign is
        // refused and shows as text.
        if (a.key.empty()) return false;
        out.push_back(std::move(a));
    }
    // A tag of nothing but blanks is refused, which lets Tag take the first attribute without a
    // check.
    return !out.empty();
}

bool ParseColor(const std::string& value, Color& out) {
    if (!value.empty() && value[0] == '#') return Color::TryParseHtml(value.c_str(), out);
    static const std::pair<const char*, Color> named[] = {
        {"black", Color::Black()},
        {"white", Color::White()},
        {"red", Color::Red()},
        {"green", Color::Green()},
        {"blue", Color::Blue()},
        {"yellow", Color(1, 1, 0)},
        {"orange", Color::FromBytes(255, 128, 0)},
        {"purple", Color::FromBytes(160, 32, 240)},
    };
    const std::string lower = Lower(value);
    for (const auto& [name, color] : named)
        if (lower == name) {
            out = color;
            return true;
        }
    return false;
}

// The whole value must be a number: "12a" fails because parsing stops before the end. The output
// may be changed even on failure (12 here, or -1 for "-1"), so a caller that goes on must reset
// it.
bool ParseIndex(const std::string& value, int& out) {
    const char* end = value.data() + value.size();
    auto [ptr, ec] = std::from_chars(value.data(), end, out);
    return ec == std::errc() && ptr == end && out >= 0;
}

class Parser {
public:
    std::vector<TextRun> runs;

    void Text(char c) { pending.push_back(c); }

    // Applies a tag (the text between '<' and '>'); false when it is not one.
    bool Tag(std::string_view tag) {
        // Each branch checks the tag fully before it flushes or touches a stack, so a refused tag
        // leaves no trace and can be shown as text.
        std::vector<Attribute> attributes;
        if (!SplitAttributes(tag, attributes)) return false;
        const Attribute& head = attributes.front();
        if (head.key == "/color" || head.key == "/font") {
            if (head.hasValue || attributes.size() > 1) return false;
            Flush();
            // A closing tag with nothing open is still consumed, without changing the style.
            if (head.key == "/color" && !colors.empty()) colors.pop_back();
            if (head.key == "/font" && !fonts.empty()) fonts.pop_back();
            return true;
        }
        if (head.key == "color") {
            Color c;
            if (!head.hasValue || attributes.size() > 1 || !ParseColor(head.value, c)) return false;
            Flush();
            colors.push_back(c);
            return true;
        }
        if (head.key == "font") {
            if (!head.hasValue || head.value.empty()) return false;  // further attributes (materials) are ignored
            Flush();
            fonts.push_back(head.value);
            return true;
        }
        if (head.key == "sprite") return Sprite(attributes);
        return false;
    }

    void Finish() { Flush(); }

private:
    bool Sprite(const std::vector<Attribute>& attributes) {
        TextRun run;
        run.sprite = true;
        const Attribute& head = attributes.front();
        // "<sprite=N>"; a non-numeric head value names a sprite sheet, which texts do not choose.
        if (head.hasValue && !ParseIndex(head.value, run.spriteIndex)) run.spriteIndex = -1;
        // Starts after the head, which is read above. A bad index refuses the tag, while unknown
        // keys are skipped.
        for (std::size_t i = 1; i < attributes.size(); ++i) {
            const Attribute& a = attributes[i];
            if (a.key == "index" && !ParseIndex(a.value, run.spriteIndex)) return false;
            if (a.key == "name") run.spriteName = a.value;
        }
        // "<sprite=abc>" ends here with neither index nor name and stays text; "<sprite=abc
        // name=x>" passes.
        if (run.spriteIndex < 0 && run.spriteName.empty()) return false;
        Flush();
        runs.push_back(std::move(run));
        return true;
    }

    void Flush() {
        if (pending.empty()) return;
        TextRun run;
        run.text = std::move(pending);
        // A moved-from string has an unspecified value, so it is cleared before new characters
        // arrive.
        pending.clear();
        if (!colors.empty()) {
            run.hasColor = true;
            run.color = colors.back();
        }
        if (!fonts.empty()) run.font = fonts.back();
        // Joins text that a tag split without effect: "a<color=red></color>b" gives the single run
        // "ab". Sprites never match, so text after one starts a new run.
        if (!runs.empty() && runs.back().SameStyle(run))
            runs.back().text += run.text;
        else
            runs.push_back(std::move(run));
    }

    std::string pending;
    std::vector<Color> colors;
    std::vector<std::string> fonts;
};

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view markup) {
    Parser parser;
    std::size_t i = 0;
    while (i < markup.size()) {
        if (markup[i] == '<') {
            const std::size_t close = markup.find('>', i + 1);
            if (close != std::string_view::npos && parser.Tag(markup.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        // Only the '<' of a refused tag is taken as text and scanning resumes right behind it. In
        // "<x<color=red>" the first try fails, "<x" is kept as text and the colour tag is still
        // found.
        parser.Text(markup[i++]);
    }
    parser.Finish();
    return std::move(parser.runs);
}

}  // namespace platform::ui
