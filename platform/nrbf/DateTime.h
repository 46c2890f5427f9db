#pragma once

#include <cstdint>

namespace platform::nrbf {

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

// The platform's date: ticks of 100 ns since 0001-01-01 and a kind, stored as
// one 64-bit word with the kind in the top two bits. A local date holds the
// local wall-clock ticks.
struct DateTime {
    static constexpr std::int64_t kMaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t kUnixEpochTicks = 621355968000000000;
    static constexpr std::int64_t kTicksPerSecond = 10000000;

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    // Fails with FormatError on ticks beyond the year 9999.
    static DateTime FromBits(std::uint64_t bits);
    std::uint64_t ToBits() const;

    bool operator==(const DateTime&) const = default;
};

}  // namespace platform::nrbf
