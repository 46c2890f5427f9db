#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"

namespace platform {

// One sound being played. 0 is no voice: what Play gives when nothing could play.
using VoiceId = std::uint64_t;
constexpr VoiceId NoVoice = 0;

// Where sounds are played: a mixer device, or nothing at all (tests, headless runs).
// Calls with a voice that has ended or never was do nothing.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts clip at volume 0..1; a looping voice plays until it is stopped.
    virtual VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) = 0;
};

} // namespace platform
