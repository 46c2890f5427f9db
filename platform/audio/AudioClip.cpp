/*
 * Turns a WAV file into an immutable clip: Load reads the bytes, WavFile parses them and the
 * constructor checks the format.
 */
#include "platform/audio/AudioClip.h"

#include <filesystem>
#include <stdexcept>

#include "platform/audio/WavFile.h"
#include "platform/storage/Files.h"

namespace platform {

AudioClip::AudioClip(std::string n, int rate, int ch, std::vector<std::int16_t> s)
    : name(std::move(n)), sampleRate(rate), channels(ch), samples(std::move(s)) {
    // Length divides by both, so neither may be 0.
    if (sampleRate <= 0 || channels <= 0) throw std::invalid_argument("A clip needs a sample rate and channels.");
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path) {
    // Our longest sound is music of well under a minute; anything far larger is not ours.
    const auto bytes = Files::Read(path, 16u << 20);
    if (!bytes) throw std::runtime_error("No sound file '" + path + "'.");
    try {
        WavFile wav = WavFile::Parse(*bytes);
        return std::make_shared<const AudioClip>(std::filesystem::path(path).stem().string(), wav.sampleRate,
                                                 wav.channels, std::move(wav.samples));
    } catch (const std::runtime_error& e) {
        // The parser is given only the bytes, so the path is added to its message here.
        throw std::runtime_error("'" + path + "': " + e.what());
    }
}

double AudioClip::Length() const {
    // Samples are counted per channel first: 88200 samples in 2 channels make 44100, which at a
    // rate of 44100 is 1 second.
    return static_cast<double>(samples.size() / static_cast<std::size_t>(channels)) / sampleRate;
}

} // namespace platform
