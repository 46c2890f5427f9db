/*
 * Reads a WAV image from memory by walking its chunks once, noting the format and the data, and
 * decodes the samples only after the walk, so the two chunks may come in either order. A chunk's
 * size is checked against the buffer before its body is read, and a failed check throws, so the
 * caller never gets a half-filled result.
 */
#include "platform/audio/WavFile.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

constexpr std::uint16_t formatPcm = 1;

// Builds the value low byte first, whatever the host's byte order or the alignment: 44 AC 00 00
// gives 44100. The unsigned char casts keep bytes from 0x80 up from sign-extending. The caller
// must have checked that four bytes are there.
std::uint32_t U32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t U16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

[[noreturn]] void Fail(const std::string& why) { throw std::runtime_error("Not a usable WAV file: " + why); }

} // namespace

WavFile WavFile::Parse(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") Fail("no RIFF WAVE header");
    WavFile wav;
    bool haveFormat = false;
    std::optional<std::string_view> data;
    // Chunks follow the header, each padded to an even length; unknown ones (LIST, ...) are skipped.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = U32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Subtracting cannot wrap, as the loop condition keeps body within the buffer; adding size
        // to body could where std::size_t has 32 bits.
        if (size > bytes.size() - body) Fail("the " + std::string(id) + " chunk runs past the end");
        if (id == "fmt ") {
            if (size < 16) Fail("the format chunk is too short");
            const std::uint16_t format = U16(bytes, body);
            wav.channels = U16(bytes, body + 2);
            wav.sampleRate = static_cast<int>(U32(bytes, body + 4));
            const std::uint16_t bits = U16(bytes, body + 14);
            if (format != formatPcm || bits != 16) {
                Fail("format " + std::to_string(format) + " with " + std::to_string(bits) + " bits, not 16-bit PCM");
            }
            if (wav.channels < 1 || wav.channels > 2) Fail(std::to_string(wav.channels) + " channels");
            // A stored rate too large for int has become negative in the cast and fails the lower
            // bound.
            if (wav.sampleRate < 8000 || wav.sampleRate > 192000) Fail("a sample rate of " + std::to_string(wav.sampleRate));
            haveFormat = true;
        } else if (id == "data") {
            data = bytes.substr(body, size);
        }
        // The pad byte is not counted in size: a body of 5 bytes advances by 6.
        at = body + size + (size & 1);
    }
    if (!haveFormat) Fail("no format chunk");
    if (!data) Fail("no data chunk");
    const std::size_t frameBytes = 2 * static_cast<std::size_t>(wav.channels);
    // Only whole frames count: 10 bytes of stereo make 2 frames of 4 bytes, so 4 samples, and the
    // last 2 bytes are dropped.
    const std::size_t count = data->size() / frameBytes * wav.channels;
    wav.samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) wav.samples[i] = static_cast<std::int16_t>(U16(*data, 2 * i));
    return wav;
}

} // namespace platform
