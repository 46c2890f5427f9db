#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/net/HttpDate.h"

using platform::HttpDate;

namespace {

struct ParseCase {
    const char* text;
    std::optional<std::int64_t> expected;
};

TEST(HttpDateTest, ParsesTheThreeFormsAndRejectsTextsThatAreNoDate) {
    const ParseCase cases[] = {
        // The same moment in each form.
        {"Sun, 06 Nov 1994 08:49:37 GMT", 784111777},
        {"Sunday, 06-Nov-94 08:49:37 GMT", 784111777},
        {"Sun Nov  6 08:49:37 1994", 784111777},
        {"Sun Nov 06 08:49:37 1994", 784111777},
        {"Thu, 01 Jan 1970 00:00:00 GMT", 0},
        // Leap years: every fourth, not centuries, but every fourth century.
        {"Thu, 29 Feb 2024 12:00:00 GMT", 1709208000},
        {"Tue, 29 Feb 2000 00:00:00 GMT", 951782400},
        {"Mon, 01 Mar 2100 00:00:00 GMT", 4107542400},
        // Past the 32-bit limits: the NTP era roll-over, 2038 and 2106.
        {"Thu, 07 Feb 2036 06:28:16 GMT", 2085978496},
        {"Tue, 19 Jan 2038 03:14:08 GMT", 2147483648},
        {"Sun, 07 Feb 2106 06:28:16 GMT", 4294967296},
        {"Fri, 31 Dec 9999 23:59:59 GMT", HttpDate::MaxSeconds},
        // Two-digit years of the obsolete form.
        {"Tuesday, 31-Dec-69 23:59:59 GMT", 3155759999},
        {"Friday, 01-Jan-38 00:00:00 GMT", 2145916800},
        {"Friday, 01-Jan-71 00:00:00 GMT", 31536000},
        // A leap second is the first second of the next minute.
        {"Sat, 31 Dec 2016 23:59:60 GMT", 1483228800},
        // Texts that are no date.
        {"", std::nullopt},
        {"yesterday", std::nullopt},
        {"not a date", std::nullopt},
        {"Sun, 06 Nov 1994 24:00:00 GMT", std::nullopt},
        {"Sun, 06 Xyz 1994 08:49:37 GMT", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HttpDate::Parse(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(HttpDateTest, FormatsImfFixdateAcrossTheWholeRange) {
    EXPECT_EQ(HttpDate::Format(784111777), "Sun, 06 Nov 1994 08:49:37 GMT");
    EXPECT_EQ(HttpDate::Format(2147483648), "Tue, 19 Jan 2038 03:14:08 GMT");
    EXPECT_EQ(HttpDate::Format(HttpDate::MinSeconds), "Thu, 01 Jan 1970 00:00:00 GMT");
    EXPECT_EQ(HttpDate::Format(HttpDate::MaxSeconds), "Fri, 31 Dec 9999 23:59:59 GMT");
    EXPECT_THROW(HttpDate::Format(HttpDate::MinSeconds - 1), std::out_of_range);
    EXPECT_THROW(HttpDate::Format(HttpDate::MaxSeconds + 1), std::out_of_range);
}

TEST(HttpDateTest, AgreesWithTheStandardCalendarAndRoundTrips) {
    using namespace std::chrono;
    constexpr const char* weekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    constexpr const char* monthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // A step that is prime and not a whole number of days visits every time of day and every month.
    // The expected text is built apart from the formatter: by hand from the calendar.
    for (std::int64_t t = HttpDate::MinSeconds; t <= HttpDate::MaxSeconds; t += 86'399'993) {
        const sys_seconds moment{seconds{t}};
        const auto day = floor<days>(moment);
        const year_month_day ymd{day};
        const hh_mm_ss time{moment - day};
        char expected[40];
        std::snprintf(expected, sizeof expected, "%s, %02u %s %04d %02ld:%02ld:%02lld GMT",
                      weekdays[weekday{day}.c_encoding()], static_cast<unsigned>(ymd.day()),
                      monthNames[static_cast<unsigned>(ymd.month()) - 1], static_cast<int>(ymd.year()),
                      static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                      static_cast<long long>(time.seconds().count()));
        const std::string text = HttpDate::Format(t);
        ASSERT_EQ(text, expected) << t;
        ASSERT_EQ(HttpDate::Parse(text), t) << text;
    }
}

} // namespace
