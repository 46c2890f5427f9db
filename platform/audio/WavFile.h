#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// The sound data of a RIFF WAVE file with 16-bit PCM samples, the form our sounds
// are made in. Other encodings are refused rather than played as noise.
struct WavFile {
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;   // interleaved by channel

    // Throws std::runtime_error for a damaged or unsupported file.
    static WavFile Parse(std::string_view bytes);
};

} // namespace platform
