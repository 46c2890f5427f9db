/*
 * Builds WAV files in memory, byte by byte, and checks what WavFile::Parse makes of them. The
 * helpers nest: U16 and U32 write numbers, Format and Samples fill chunk bodies, Chunk adds id and
 * size, and Riff wraps the whole. Good input must give the exact samples back, and damaged or
 * unsupported input must throw std::runtime_error.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/audio/WavFile.h"

using platform::WavFile;

namespace {

// Lowest byte first, as RIFF stores numbers, whatever the byte order of the machine: 22050 is
// 0x5622 and gives 22 56 00 00.
std::string U32(std::uint32_t v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
}
std::string U16(std::uint16_t v) { return {static_cast<char>(v), static_cast<char>(v >> 8)}; }

// A claimedSize of 0 means the body's true size; another value lets a test write a false one. The
// pad byte after an odd body is not counted in the size.
std::string Chunk(const std::string& id, const std::string& body, std::uint32_t claimedSize = 0) {
    std::string c = id + U32(claimedSize ? claimedSize : static_cast<std::uint32_t>(body.size())) + body;
    if (body.size() % 2) c += '\0';
    return c;
}

std::string Format(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    // Bytes per frame over all channels: 2 channels of 16 bits give 4, so the byte rate at 22050
    // is 88200.
    const std::uint16_t block = static_cast<std::uint16_t>(channels * bits / 8);
    return Chunk("fmt ", U16(format) + U16(channels) + U32(rate) + U32(rate * block) + U16(block) + U16(bits));
}

std::string Samples(std::initializer_list<std::int16_t> values) {
    std::string s;
    for (std::int16_t v : values) s += U16(static_cast<std::uint16_t>(v));
    return s;
}

// The size counts the four bytes of "WAVE" as well as the chunks, but not the eight bytes before
// it.
std::string Riff(const std::string& chunks) { return "RIFF" + U32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks; }

TEST(WavFileTest, ReadsSixteenBitPcmAndSkipsOtherChunks) {
    // An odd-sized chunk before the data must be skipped with its pad byte.
    const std::string bytes =
        Riff(Format(1, 2, 22050, 16) + Chunk("LIST", "odd") + Chunk("data", Samples({1, -1, 32767, -32768})));
    const WavFile wav = WavFile::Parse(bytes);
    EXPECT_EQ(wav.sampleRate, 22050);
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.samples, (std::vector<std::int16_t>{1, -1, 32767, -32768}));

    // A last frame cut short is dropped.
    const WavFile cut = WavFile::Parse(Riff(Format(1, 2, 8000, 16) + Chunk("data", Samples({5, 6, 7}))));
    EXPECT_EQ(cut.samples, (std::vector<std::int16_t>{5, 6}));
}

TEST(WavFileTest, RefusesDamagedAndUnsupportedFiles) {
    const std::string data = Chunk("data", Samples({1, 2}));
    const std::string cases[] = {
        "",
        "RIFF",
        "RIFX" + U32(4) + "WAVE",
        "RIFF" + U32(4) + "AVI ",
        Riff(data),                                             // no format
        Riff(Format(1, 1, 22050, 16)),                          // no data
        Riff(Format(3, 1, 22050, 32) + data),                   // float samples
        Riff(Format(1, 1, 22050, 8) + data),                    // 8-bit
        Riff(Format(1, 3, 22050, 16) + data),                   // three channels
        Riff(Format(1, 1, 0, 16) + data),                       // no sample rate
        Riff(Chunk("fmt ", U16(1) + U16(1)) + data),            // short format chunk
        Riff(Format(1, 1, 22050, 16) + Chunk("data", Samples({1, 2}), 1000)),   // data past the end
    };
    for (const auto& bytes : cases) {
        EXPECT_THROW(WavFile::Parse(bytes), std::runtime_error) << bytes.size() << " bytes";
    }
}

} // namespace
