#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A sound in memory: 16-bit samples, interleaved by channel. Shared and never
// changed once made, so that a backend may play it while others hold it.
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);

    // A WAV file; the clip is named after the file without its folder and extension.
    static std::shared_ptr<const AudioClip> Load(const std::string& path);

    const std::string& Name() const { return name; }
    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }
    const std::vector<std::int16_t>& Samples() const { return samples; }
    // Seconds.
    double Length() const;

private:
    std::string name;
    int sampleRate;
    int channels;
    std::vector<std::int16_t> samples;
};

} // namespace platform
