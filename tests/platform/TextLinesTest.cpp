/*
 * Checks WrapText against a table of texts, widths in characters and expected lines, covering kept
 * line breaks, collapsed spaces and words longer than a line.
 */
#include <gtest/gtest.h>

#include "platform/render/TextLines.h"

namespace {

struct Wrap {
    const char* text;
    std::size_t width;
    const char* wrapped;
};

TEST(WrapTextTest, BreaksBetweenWordsAndInsideOnlyAWordLongerThanTheLine) {
    // In the path case, "/home/player" is exactly 12 characters and fills its line; the rest is
    // cut after another 12, which leaves "ter.data".
    const Wrap cases[] = {
        {"short enough", 20, "short enough"},
        {"the save could not be rebuilt", 10, "the save\ncould not\nbe rebuilt"},
        {"exactly ten", 11, "exactly ten"},
        {"kept as /home/player/.local/shelter.data", 12, "kept as\n/home/player\n/.local/shel\nter.data"},
        {"first\nsecond line here", 8, "first\nsecond\nline\nhere"},
        {"two  spaces ", 20, "two spaces"},
        {"", 5, ""},
        // Characters, not bytes: six two-byte letters fill a line of six.
        {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9 x", 6, "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\nx"},
    };
    for (const Wrap& c : cases) {
        // Names the failing row by its text, since all rows share one assertion.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::WrapText(c.text, c.width), c.wrapped);
    }
}

} // namespace
