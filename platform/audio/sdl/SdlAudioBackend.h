#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace platform {

// Plays through SDL_mixer on the default audio device. Each clip is converted to the
// device's format once, when it first plays, and kept while the clip lives. One
// instance at a time: SDL_mixer has a single device.
class SdlAudioBackend final : public AudioBackend {
public:
    // Voices heard at once; a sound asked for beyond them is dropped.
    static constexpr int voiceCount = 32;

    // Throws std::runtime_error when no device can be opened.
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) override;

private:
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        std::vector<unsigned char> pcm;   // in the device's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    struct Channel {
        VoiceId voice = NoVoice;
        std::shared_ptr<const AudioClip> clip;   // keeps the converted samples alive while it plays
    };

    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    int ChannelOf(VoiceId voice) const;   // -1 when it is no longer on a channel
    void FreeUnused();

    std::map<const AudioClip*, Converted> converted;
    std::vector<Channel> channels;
    VoiceId next = 1;
    int deviceRate = 0;
    unsigned short deviceFormat = 0;
    int deviceChannels = 0;
};

} // namespace platform
