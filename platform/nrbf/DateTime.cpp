/*
 * Packs a date and its kind into one 64-bit word and back, with the same upper limit on the ticks
 * in both directions.
 */
#include "platform/nrbf/DateTime.h"

#include "platform/nrbf/FormatError.h"

namespace platform::nrbf {

namespace {
constexpr std::uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;
}

DateTime DateTime::FromBits(std::uint64_t bits) {
    DateTime date;
    date.ticks = static_cast<std::int64_t>(bits & kTicksMask);
    // The mask has cleared the top two bits, so ticks can't be negative and only the upper end
    // needs a check.
    if (date.ticks > kMaxTicks) throw FormatError("date ticks out of range");
    // Kind 3 is a local date in the repeated hour of a daylight-saving change.
    switch (bits >> 62) {
        case 0:
            date.kind = DateTimeKind::Unspecified;
            break;
        case 1:
            date.kind = DateTimeKind::Utc;
            break;
        // Kinds 2 and 3 both become Local, which ToBits writes as 2.
        default:
            date.kind = DateTimeKind::Local;
            break;
    }
    return date;
}

std::uint64_t DateTime::ToBits() const {
    if (ticks < 0 || ticks > kMaxTicks) throw FormatError("date ticks out of range");
    return static_cast<std::uint64_t>(ticks) | (static_cast<std::uint64_t>(kind) << 62);
}

}  // namespace platform::nrbf
