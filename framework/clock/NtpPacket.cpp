/*
 * Builds and checks the 48-byte packets of an NTP exchange and converts between their timestamps
 * and Unix time, without keeping any state. ReadTransmitMillis reads a reply only when Refusal
 * returns an empty string, so both always agree on what is accepted.
 */
#include "framework/clock/NtpPacket.h"

namespace {
// The caller makes sure that eight bytes exist from `at` on; here the size check in Refusal does.
std::uint64_t ReadBigEndian64(std::span<const std::uint8_t> b, std::size_t at) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < 8; ++i) v = v << 8 | b[at + i];
    return v;
}
} // namespace

NtpPacket::Bytes NtpPacket::MakeRequest(std::uint64_t transmitTimestamp) {
    Bytes b{};
    b[0] = 0x1B;
    // Highest byte first: i = 0 shifts by 56 and lands in byte 40, i = 7 shifts by 0 and lands in
    // byte 47.
    for (std::size_t i = 0; i < 8; ++i) b[40 + i] = static_cast<std::uint8_t>(transmitTimestamp >> (56 - 8 * i));
    return b;
}

std::uint64_t NtpPacket::ExtendEra(std::uint32_t seconds) {
    // 5 becomes 4294967301, while 0x80000000 stays as it is.
    return (seconds & 0x80000000u) ? seconds : seconds + (1ULL << 32);
}

std::string NtpPacket::Refusal(std::span<const std::uint8_t> reply, std::uint64_t requestTransmitTimestamp) {
    // Has to come first, since the checks below read as far as byte 47.
    if (reply.size() < Size) return "short: " + std::to_string(reply.size()) + " of " + std::to_string(Size) + " bytes";
    if (const int mode = reply[0] & 0x07; mode != 4) return "mode " + std::to_string(mode) + ", not a server's answer (4)";
    if (reply[1] == 0) {
        // The kiss code stands in the reference id, four ASCII letters such as RATE or DENY.
        std::string code;
        for (std::size_t i = 12; i < 16; ++i)
            if (reply[i] >= 0x20 && reply[i] < 0x7f) code += static_cast<char>(reply[i]);
        return "kiss-of-death (stratum 0" + (code.empty() ? "" : ", " + code) + ")";
    }
    if (ReadBigEndian64(reply, 24) != requestTransmitTimestamp) return "its origin time does not echo our request";
    if (ReadBigEndian64(reply, 40) == 0) return "its transmit time is zero";
    return {};
}

std::optional<std::uint64_t> NtpPacket::ReadTransmitMillis(std::span<const std::uint8_t> reply,
                                                           std::uint64_t requestTransmitTimestamp) {
    if (!Refusal(reply, requestTransmitTimestamp).empty()) return std::nullopt;
    const std::uint64_t transmit = ReadBigEndian64(reply, 40);
    const std::uint64_t seconds = ExtendEra(static_cast<std::uint32_t>(transmit >> 32));
    const std::uint64_t fraction = transmit & 0xFFFFFFFFu;
    // The fraction counts in units of 2^-32 seconds: 0x80000000 gives 500 ms. The product stays
    // below 2^42, so it cannot overflow.
    return seconds * 1000 + ((fraction * 1000) >> 32);
}

std::int64_t NtpPacket::MillisToUnixSeconds(std::uint64_t millisSince1900) {
    return static_cast<std::int64_t>(millisSince1900 / 1000) - static_cast<std::int64_t>(UnixEpochInNtpSeconds);
}

std::uint64_t NtpPacket::TimestampFromUnixMillis(std::int64_t unixMillis) {
    const std::uint64_t ms = static_cast<std::uint64_t>(unixMillis);
    // The mask drops the era, which ExtendEra restores on reading.
    const std::uint64_t seconds = (ms / 1000 + UnixEpochInNtpSeconds) & 0xFFFFFFFFu;
    const std::uint64_t fraction = ((ms % 1000) << 32) / 1000;
    return seconds << 32 | fraction;
}
