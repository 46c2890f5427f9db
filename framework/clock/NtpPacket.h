#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// The SNTP client exchange (RFC 5905): a 48-byte request in client mode, and the
// checks an answer must pass before its transmit time may set the game clock.
struct NtpPacket {
    static constexpr std::size_t Size = 48;
    using Bytes = std::array<std::uint8_t, Size>;

    // Leap 0, version 3, mode 3, with our own transmit timestamp so that the answer can
    // be matched to this request (the server echoes it as the originate timestamp).
    static Bytes MakeRequest(std::uint64_t transmitTimestamp);

    // The server's transmit time in milliseconds since 1900-01-01 of era 0, or nullopt when
    // the answer is short, not a server reply (mode 4), a kiss-of-death (stratum 0), has no
    // transmit time, or does not echo our request.
    static std::optional<std::uint64_t> ReadTransmitMillis(std::span<const std::uint8_t> reply,
                                                           std::uint64_t requestTransmitTimestamp);
    // Why ReadTransmitMillis refuses the answer, for the log; empty when it takes it.
    static std::string Refusal(std::span<const std::uint8_t> reply, std::uint64_t requestTransmitTimestamp);

    // NTP seconds since 1900 (64-bit, era-extended) from the 32-bit field: values with the top
    // bit clear belong to era 1 (from 2036 on), so the clock keeps working past the wrap.
    static std::uint64_t ExtendEra(std::uint32_t seconds);

    // Milliseconds since 1900 to Unix seconds, the fraction dropped.
    static std::int64_t MillisToUnixSeconds(std::uint64_t millisSince1900);
    // A 64-bit NTP timestamp (seconds << 32 | fraction) for a Unix time in milliseconds.
    static std::uint64_t TimestampFromUnixMillis(std::int64_t unixMillis);

    static constexpr std::uint64_t UnixEpochInNtpSeconds = 2'208'988'800ULL;
};
