#include "platform/net/HttpDate.h"

#include <curl/curl.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace platform {

namespace {

constexpr std::array<const char*, 7> weekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

} // namespace

std::optional<std::int64_t> HttpDate::Parse(std::string_view text) {
    // libcurl reads English names and digits only, whatever the locale. It answers -1 for a text
    // it cannot read, which is also the last second of 1969: no server sends that one.
    const std::string terminated(text);
    const time_t seconds = curl_getdate(terminated.c_str(), nullptr);
    if (seconds == -1) return std::nullopt;
    return static_cast<std::int64_t>(seconds);
}

std::string HttpDate::Format(std::int64_t unixSeconds) {
    if (unixSeconds < MinSeconds || unixSeconds > MaxSeconds)
        throw std::out_of_range("HttpDate: " + std::to_string(unixSeconds) + " is outside years 1 to 9999");
    using namespace std::chrono;
    const sys_seconds moment{seconds{unixSeconds}};
    const sys_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss time{moment - day};
    // Plain integer conversions: no locale reaches them.
    char text[32];
    std::snprintf(text, sizeof text, "%s, %02u %s %04d %02d:%02d:%02d GMT", weekdays[weekday{day}.c_encoding()],
                  static_cast<unsigned>(date.day()), months[static_cast<unsigned>(date.month()) - 1],
                  static_cast<int>(date.year()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
    return text;
}

} // namespace platform
