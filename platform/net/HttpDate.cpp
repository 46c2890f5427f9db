#include "platform/net/HttpDate.h"

#include <array>
#include <stdexcept>

namespace platform {

namespace {

constexpr std::array<std::string_view, 7> shortDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 7> longDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

constexpr bool IsLeap(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

constexpr int DaysInMonth(std::int64_t y, int m) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// Days from 1970-01-01 in the proleptic Gregorian calendar, counted in 400-year
// cycles of a calendar that starts on 1 March, so that the leap day ends the year.
constexpr std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2;
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yearOfEra = y - era * 400;
    const int shiftedMonth = m > 2 ? m - 3 : m + 9;
    const std::int64_t dayOfYear = (153 * shiftedMonth + 2) / 5 + d - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

struct Civil {
    std::int64_t year;
    int month;
    int day;
};

constexpr Civil CivilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = FloorDiv(days, 146097);
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int shiftedMonth = static_cast<int>((5 * dayOfYear + 2) / 153);
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    return {yearOfEra + era * 400 + (month <= 2), month, day};
}

static_assert(DaysFromCivil(1970, 1, 1) == 0);
static_assert(CivilFromDays(DaysFromCivil(2000, 2, 29)).day == 29);

// 1970-01-01 was a Thursday.
constexpr int WeekdayOfDays(std::int64_t days) {
    const std::int64_t fromSunday = days + 4;
    return static_cast<int>(fromSunday - FloorDiv(fromSunday, 7) * 7);
}

class Reader {
public:
    explicit Reader(std::string_view t) : text(t) {}

    bool AtEnd() const { return pos == text.size(); }
    bool Literal(std::string_view s) {
        if (text.substr(pos, s.size()) != s) return false;
        pos += s.size();
        return true;
    }
    std::optional<int> Digits(std::size_t count) {
        if (text.size() - pos < count) return std::nullopt;
        int value = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const char c = text[pos + i];
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
        }
        pos += count;
        return value;
    }
    template <std::size_t N>
    std::optional<int> OneOf(const std::array<std::string_view, N>& names) {
        for (std::size_t i = 0; i < N; ++i)
            if (Literal(names[i])) return static_cast<int>(i);
        return std::nullopt;
    }
    char Peek() const { return AtEnd() ? '\0' : text[pos]; }

private:
    std::string_view text;
    std::size_t pos = 0;
};

struct Fields {
    int weekday = -1;
    std::int64_t year = 0;
    int month = 0;   // 1..12
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

bool ReadTime(Reader& r, Fields& f) {
    const auto h = r.Digits(2);
    if (!h || !r.Literal(":")) return false;
    const auto m = r.Digits(2);
    if (!m || !r.Literal(":")) return false;
    const auto s = r.Digits(2);
    if (!s) return false;
    f.hour = *h;
    f.minute = *m;
    f.second = *s;
    return true;
}

bool ReadMonth(Reader& r, Fields& f) {
    const auto m = r.OneOf(months);
    if (!m) return false;
    f.month = *m + 1;
    return true;
}

// "Sun, 06 Nov 1994 08:49:37 GMT" after the day name.
bool ReadImfRest(Reader& r, Fields& f) {
    if (!r.Literal(", ")) return false;
    const auto d = r.Digits(2);
    if (!d || !r.Literal(" ") || !ReadMonth(r, f) || !r.Literal(" ")) return false;
    const auto y = r.Digits(4);
    if (!y || !r.Literal(" ") || !ReadTime(r, f) || !r.Literal(" GMT")) return false;
    f.day = *d;
    f.year = *y;
    return true;
}

// "Sunday, 06-Nov-94 08:49:37 GMT" after the day name.
bool ReadRfc850Rest(Reader& r, Fields& f) {
    if (!r.Literal(", ")) return false;
    const auto d = r.Digits(2);
    if (!d || !r.Literal("-") || !ReadMonth(r, f) || !r.Literal("-")) return false;
    const auto y = r.Digits(2);
    if (!y || !r.Literal(" ") || !ReadTime(r, f) || !r.Literal(" GMT")) return false;
    f.day = *d;
    f.year = *y >= 70 ? 1900 + *y : 2000 + *y;
    return true;
}

// "Sun Nov  6 08:49:37 1994" after the day name; the day is two digits or a space and one.
bool ReadAsctimeRest(Reader& r, Fields& f) {
    if (!r.Literal(" ") || !ReadMonth(r, f) || !r.Literal(" ")) return false;
    const auto d = r.Literal(" ") ? r.Digits(1) : r.Digits(2);
    if (!d || !r.Literal(" ") || !ReadTime(r, f) || !r.Literal(" ")) return false;
    const auto y = r.Digits(4);
    if (!y) return false;
    f.day = *d;
    f.year = *y;
    return true;
}

bool ReadFields(std::string_view text, Fields& f) {
    Reader r(text);
    bool ok;
    if (const auto longDay = r.OneOf(longDays)) {
        f.weekday = *longDay;
        ok = ReadRfc850Rest(r, f);
    } else if (const auto shortDay = r.OneOf(shortDays)) {
        f.weekday = *shortDay;
        ok = r.Peek() == ',' ? ReadImfRest(r, f) : ReadAsctimeRest(r, f);
    } else {
        return false;
    }
    return ok && r.AtEnd();
}

} // namespace

std::optional<std::int64_t> HttpDate::Parse(std::string_view text) {
    Fields f;
    if (!ReadFields(text, f)) return std::nullopt;
    if (f.year < 1 || f.day < 1 || f.day > DaysInMonth(f.year, f.month)) return std::nullopt;
    if (f.hour > 23 || f.minute > 59 || f.second > 60) return std::nullopt;
    const std::int64_t days = DaysFromCivil(f.year, f.month, f.day);
    if (WeekdayOfDays(days) != f.weekday) return std::nullopt;
    return days * 86400 + f.hour * 3600 + f.minute * 60 + f.second;
}

std::string HttpDate::Format(std::int64_t unixSeconds) {
    if (unixSeconds < MinSeconds || unixSeconds > MaxSeconds) {
        throw std::out_of_range("The time " + std::to_string(unixSeconds) + " has no four-digit year.");
    }
    const std::int64_t days = FloorDiv(unixSeconds, 86400);
    const int secondOfDay = static_cast<int>(unixSeconds - days * 86400);
    const Civil c = CivilFromDays(days);
    auto two = [](int v) { return std::string{static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)}; };
    std::string year = std::to_string(c.year);
    year.insert(0, 4 - year.size(), '0');
    return std::string(shortDays[WeekdayOfDays(days)]) + ", " + two(c.day) + " " + std::string(months[c.month - 1]) +
           " " + year + " " + two(secondOfDay / 3600) + ":" + two(secondOfDay / 60 % 60) + ":" + two(secondOfDay % 60) +
           " GMT";
}

} // namespace platform
