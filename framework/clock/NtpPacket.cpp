#include "framework/clock/NtpPacket.h"

namespace {
std::uint64_t ReadBigEndian64(std::span<const std::uint8_t> b, std::size_t at) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < 8; ++i) v = v << 8 | b[at + i];
    return v;
}
} // namespace

NtpPacket::Bytes NtpPacket::MakeRequest(std::uint64_t transmitTimestamp) {
    Bytes b{};
    b[0] = 0x1B;
    for (std::size_t i = 0; i < 8; ++i) b[40 + i] = static_cast<std::uint8_t>(transmitTimestamp >> (56 - 8 * i));
    return b;
}

std::uint64_t NtpPacket::ExtendEra(std::uint32_t seconds) {
    return (seconds & 0x80000000u) ? seconds : seconds + (1ULL << 32);
}

std::optional<std::uint64_t> NtpPacket::ReadTransmitMillis(std::span<const std::uint8_t> reply,
                                                           std::uint64_t requestTransmitTimestamp) {
    if (reply.size() < Size) return std::nullopt;
    if ((reply[0] & 0x07) != 4) return std::nullopt;   // only a server's answer
    if (reply[1] == 0) return std::nullopt;            // stratum 0: kiss-of-death, no time
    if (ReadBigEndian64(reply, 24) != requestTransmitTimestamp) return std::nullopt;
    const std::uint64_t transmit = ReadBigEndian64(reply, 40);
    if (transmit == 0) return std::nullopt;
    const std::uint64_t seconds = ExtendEra(static_cast<std::uint32_t>(transmit >> 32));
    const std::uint64_t fraction = transmit & 0xFFFFFFFFu;
    return seconds * 1000 + ((fraction * 1000) >> 32);
}

std::int64_t NtpPacket::MillisToUnixSeconds(std::uint64_t millisSince1900) {
    return static_cast<std::int64_t>(millisSince1900 / 1000) - static_cast<std::int64_t>(UnixEpochInNtpSeconds);
}

std::uint64_t NtpPacket::TimestampFromUnixMillis(std::int64_t unixMillis) {
    const std::uint64_t ms = static_cast<std::uint64_t>(unixMillis);
    const std::uint64_t seconds = (ms / 1000 + UnixEpochInNtpSeconds) & 0xFFFFFFFFu;
    const std::uint64_t fraction = ((ms % 1000) << 32) / 1000;
    return seconds << 32 | fraction;
}
