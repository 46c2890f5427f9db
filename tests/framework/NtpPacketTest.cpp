/*
 * Checks the NTP packet code without a network, by building 48-byte answers by hand and passing
 * them to the parser. Each answer has to echo the timestamp of our request, so the request and the
 * replies share one stamp. Accepted answers are converted to Unix time, on both sides of the 2036
 * wrap of the seconds field; refused ones must give no time and name their reason.
 */
#include <gtest/gtest.h>

#include "framework/clock/NtpPacket.h"

namespace {

constexpr std::uint64_t ourStamp = 0xE9A1B2C3'12345678ULL;

// Starts from all zeros and fills only the fields the checks read, so a case differs from a good
// answer in just the argument it changes.
NtpPacket::Bytes Reply(std::uint8_t mode, std::uint8_t stratum, std::uint64_t origin, std::uint64_t transmit) {
    NtpPacket::Bytes b{};
    // The high bits hold version 3 and the low three bits the mode: a server answer is 0x18 | 4 =
    // 0x1C.
    b[0] = static_cast<std::uint8_t>(0x18 | mode);
    b[1] = stratum;
    for (int i = 0; i < 8; ++i) {
        // Network byte order, highest byte first: i = 0 shifts by 56 and i = 7 by 0.
        b[24 + i] = static_cast<std::uint8_t>(origin >> (56 - 8 * i));
        b[40 + i] = static_cast<std::uint8_t>(transmit >> (56 - 8 * i));
    }
    return b;
}

TEST(NtpPacketTest, RequestIsClientModeVersion3AndCarriesOurTimestamp) {
    const auto r = NtpPacket::MakeRequest(ourStamp);
    EXPECT_EQ(r.size(), 48u);
    EXPECT_EQ(r[0], 0x1B);
    EXPECT_EQ(r[40], 0xE9);
    EXPECT_EQ(r[47], 0x78);
    for (int i = 1; i < 40; ++i) EXPECT_EQ(r[i], 0) << i;
}

struct ReplyCase {
    const char* label;
    NtpPacket::Bytes reply;
    std::optional<std::int64_t> unixSeconds;
    const char* refusal = "";
};

TEST(NtpPacketTest, AnswersAreCheckedAndConvertedToUnixTime) {
    // 2026-12-26 04:00:00 UTC and half a second.
    const std::int64_t unix2026 = 1798257600;
    const std::uint64_t t2026 = NtpPacket::TimestampFromUnixMillis(unix2026 * 1000 + 500);
    // 2040-01-01 00:00:00 UTC, after the 32-bit seconds field wrapped in 2036.
    const std::int64_t unix2040 = 2208988800;
    // This time is 4417977600 seconds after 1900, so the 32-bit field holds 4417977600 -
    // 4294967296 = 123010304, and the reader has to add the era back.
    const std::uint64_t t2040 = NtpPacket::TimestampFromUnixMillis(unix2040 * 1000);
    const ReplyCase cases[] = {
        {"a server answer", Reply(4, 2, ourStamp, t2026), unix2026},
        {"after the era wrap", Reply(4, 1, ourStamp, t2040), unix2040},
        {"a zero transmit time", Reply(4, 2, ourStamp, 0), std::nullopt, "its transmit time is zero"},
        {"client mode echoed back", Reply(3, 2, ourStamp, t2026), std::nullopt, "mode 3, not a server's answer (4)"},
        {"broadcast mode", Reply(5, 2, ourStamp, t2026), std::nullopt, "mode 5, not a server's answer (4)"},
        {"kiss of death", Reply(4, 0, ourStamp, t2026), std::nullopt, "kiss-of-death (stratum 0)"},
        {"someone else's request", Reply(4, 2, ourStamp + 1, t2026), std::nullopt, "its origin time does not echo our request"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NtpPacket::Refusal(c.reply, ourStamp), c.refusal) << c.label;
        const auto ms = NtpPacket::ReadTransmitMillis(c.reply, ourStamp);
        // An assertion that ends the test here, because the dereference below needs both optionals
        // to agree.
        ASSERT_EQ(ms.has_value(), c.unixSeconds.has_value()) << c.label;
        if (ms) {
            EXPECT_EQ(NtpPacket::MillisToUnixSeconds(*ms), *c.unixSeconds) << c.label;
        }
    }
    const auto full = Reply(4, 2, ourStamp, t2026);
    EXPECT_EQ(NtpPacket::ReadTransmitMillis(std::span(full).first(47), ourStamp), std::nullopt);
    EXPECT_EQ(NtpPacket::Refusal(std::span(full).first(47), ourStamp), "short: 47 of 48 bytes");
    // With stratum 0, the four bytes from offset 12 carry a text code, which the refusal then
    // quotes.
    auto denied = Reply(4, 0, ourStamp, t2026);
    std::copy_n("DENY", 4, denied.begin() + 12);
    EXPECT_EQ(NtpPacket::Refusal(denied, ourStamp), "kiss-of-death (stratum 0, DENY)");
    EXPECT_EQ(*NtpPacket::ReadTransmitMillis(full, ourStamp) % 1000, 500u);
}

TEST(NtpPacketTest, EraPivotKeepsBothSidesOf2036) {
    EXPECT_EQ(NtpPacket::ExtendEra(0xE0000000u), 0xE0000000ULL);            // 2019: era 0
    EXPECT_EQ(NtpPacket::ExtendEra(0x00000010u), (1ULL << 32) + 0x10);      // just after the wrap: era 1
}

} // namespace
