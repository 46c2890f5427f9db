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
    // 0001-01-01 00:00:00 and 9999-12-31 23:59:59 UTC, the range of four-digit years.
    static constexpr std::int64_t MinSeconds = -62'135'596'800;
    static constexpr std::int64_t MaxSeconds = 253'402'300'799;

    // Unix seconds of a text in one of the three HTTP forms:
    //   "Sun, 06 Nov 1994 08:49:37 GMT"   (IMF-fixdate, what servers send)
    //   "Sunday, 06-Nov-94 08:49:37 GMT"  (obsolete; 70-99 are 19xx, 00-69 are 20xx)
    //   "Sun Nov  6 08:49:37 1994"        (asctime)
    // Names are case-sensitive as the grammar has them; a weekday that does not fit the
    // date, an impossible date or any other text gives nullopt. A leap second (:60)
    // counts as the first second of the next minute.
    static std::optional<std::int64_t> Parse(std::string_view text);

    // IMF-fixdate; throws std::out_of_range outside MinSeconds..MaxSeconds.
    static std::string Format(std::int64_t unixSeconds);
};

} // namespace platform
