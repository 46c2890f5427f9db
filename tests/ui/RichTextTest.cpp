/*
 * Feeds marked up strings to the rich text parser and compares the runs it returns. The runs are
 * first flattened into one compact string, so a table row can state its whole expected result as a
 * literal and a failure prints readably. A second test cuts a long text at each possible length
 * and checks only a bound on the output, since a cut tag may show as plain text for a moment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/ui/RichText.h"

using namespace platform;
using namespace platform::ui;

namespace {

// Rounds to the nearest byte, because a channel stored as byte / 255 may come back slightly below
// its whole number and truncation would print one too few. The buffer fits the hash sign, eight
// digits and the terminator, which assumes channels between 0 and 1.
std::string Hex(Color c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(v * 255)); };
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

// Runs written as [text #RRGGBBAA font=name] and {sprite index or name}.
std::string Describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& r : runs) {
        // An index of 0 or more wins over the name. Colour and font of a sprite run are not
        // written, so the table cannot check them.
        if (r.sprite) {
            out += "{" + (r.spriteIndex >= 0 ? std::to_string(r.spriteIndex) : r.spriteName) + "}";
            continue;
        }
        out += "[" + r.text;
        // A run outside any colour tag prints no colour at all, which keeps it distinct from one
        // explicitly coloured black.
        if (r.hasColor) out += " " + Hex(r.color);
        if (!r.font.empty()) out += " font=" + r.font;
        out += "]";
    }
    return out;
}

// The last field is in the notation of Describe, and an empty string there means no runs.
struct MarkupCase {
    const char* name;
    const char* markup;
    const char* runs;
};

// Rows cover well formed tags first, then input that must stay visible. Rejected markup joins the
// text around it in a single run: in the prose row the first of the two adjacent brackets stays
// text while the second opens the colour tag.
const MarkupCase cases[] = {
    {"plain", "Collected 5", "[Collected 5]"},
    {"empty", "", ""},
    {"hex colour", "<color=#063200>12</color>/20", "[12 #063200FF][/20]"},
    {"hex colour with alpha, quoted", "<color=\"#FF000080\">a</color>", "[a #FF000080]"},
    {"named colour", "<color=black>5</color>", "[5 #000000FF]"},
    {"tag names ignore case", "<COLOR=Red>r</Color>", "[r #FF0000FF]"},
    {"nested colours, left open", "<color=#A96E4F>Water: <color=#472210>12", "[Water:  #A96E4FFF][12 #472210FF]"},
    {"closing returns to the outer colour", "<color=red>a<color=blue>b</color>c</color>d",
     "[a #FF0000FF][b #0000FFFF][c #FF0000FF][d]"},
    {"a stray closing tag vanishes", "</color>x</font>", "[x]"},
    {"only a tag", "<color=#FF0000>", ""},
    {"sprite by index", "SPEED UP  <sprite=1> + 50%", "[SPEED UP  ]{1}[ + 50%]"},
    {"sprite by index attribute", "<sprite index=2>", "{2}"},
    {"sprite by name", "<sprite name=\"token\"> 250", "{token}[ 250]"},
    {"sprite by unquoted name", "<sprite name=ad> 1/3", "{ad}[ 1/3]"},
    {"sprite sheet and name", "<sprite=\"Icons\" name=\"can\">", "{can}"},
    {"font, colour and sprite",
     "Collected <font=\"LondrinaSolid-Regular-Outline SDF\"><color=black>5</color></font> <sprite=0>.",
     "[Collected ][5 #000000FF font=LondrinaSolid-Regular-Outline SDF][ ]{0}[.]"},
    {"unknown tags show as text", "<b>bold</b>", "[<b>bold</b>]"},
    {"a tag never closed shows as text", "<color=#FF0000 text", "[<color=#FF0000 text]"},
    {"an unclosed quote shows as text", "<font=\"Londrina>x", "[<font=\"Londrina>x]"},
    {"a bad colour shows as text", "<color=#GG0000>x", "[<color=#GG0000>x]"},
    {"a colour of the wrong length shows as text", "<color=#12345>x", "[<color=#12345>x]"},
    {"a sprite without index or name shows as text", "<sprite=x> <sprite>", "[<sprite=x> <sprite>]"},
    {"a negative sprite index shows as text", "<sprite=-1>", "[<sprite=-1>]"},
    {"angle brackets in prose", "a < b > c <> d <<color=red>e", "[a < b > c <> d <][e #FF0000FF]"},
    {"a closing tag with a value shows as text", "</color=red>", "[</color=red>]"},
};

TEST(RichTextTest, ParsesTheMarkupTexts) {
    for (const MarkupCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Describe(RichText::Parse(c.markup)), c.runs);
    }
}

TEST(RichTextTest, SurvivesEveryPrefixOfAMarkupText) {
    // Texts are cut while they are typed out or animated; no cut may break the parser.
    const std::string markup =
        "<color=#063200>12</color>/20 <font=\"X\"><color=black>5</color></font> <sprite name=\"token\"><sprite=3>";
    // Both ends are included, the empty string and the full text. Cut after 14 characters, the
    // first tag is unfinished and shows as 14 characters; after 15 it is complete and shows none.
    // Output longer than the input would mean that some text was emitted twice.
    for (std::size_t n = 0; n <= markup.size(); ++n) {
        std::string shown;
        for (const TextRun& r : RichText::Parse(markup.substr(0, n))) shown += r.text;
        EXPECT_LE(shown.size(), n);
    }
}

}  // namespace
