#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// HTTP date texts (the "date" header), independent of the process locale and of
// the C library's 32-bit time limits.
class HttpDate {
public:
    // 1970-01-01 00:00:00 and 9999-12-31 23:59:59 UTC: the dates that are written and read
    // back alike.
    static constexpr std::int64_t MinSeconds = 0;
    static constexpr std::int64_t MaxSeconds = 253'402'300'799;

    // Unix seconds of a date text, as libcurl reads it: the three HTTP forms
    //   "Sun, 06 Nov 1994 08:49:37 GMT"   (IMF-fixdate, what servers send)
    //   "Sunday, 06-Nov-94 08:49:37 GMT"  (obsolete; 71-99 are 19xx, 00-70 are 20xx)
    //   "Sun Nov  6 08:49:37 1994"        (asctime)
    // and the looser texts libcurl accepts besides (any case, other zones, an impossible
    // day carried into the next month); nullopt for a text that is no date.
    static std::optional<std::int64_t> Parse(std::string_view text);

    // IMF-fixdate; throws std::out_of_range outside MinSeconds..MaxSeconds.
    static std::string Format(std::int64_t unixSeconds);
};

} // namespace platform
