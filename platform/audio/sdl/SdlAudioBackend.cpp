/*
 * Plays clips on mixer channels and maps voice ids to them. Play converts a clip to the device's
 * format or finds the earlier conversion, picks a free channel and records the new id in that
 * channel's slot; the other calls look the id up there and do nothing for a voice that has ended.
 * The conversions are keyed by clip address and watch their clips weakly, while the slots hold
 * them strongly, so samples in use stay in memory.
 */
#include "platform/audio/sdl/SdlAudioBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform {

namespace {
bool deviceOpen = false;

// Clamps to 0..1 and rounds to the nearest step: with a maximum of 128, 0.7 gives 89.6 and so 90.
int MixerVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
} // namespace

SdlAudioBackend::SdlAudioBackend() {
    if (deviceOpen) throw std::logic_error("The audio device is already open.");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(std::string("Cannot start SDL audio: ") + SDL_GetError());
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The destructor does not run when a constructor throws, so the subsystem is shut down
        // here; the message is copied first, before another SDL call can change it.
        const std::string why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("Cannot open the audio device: " + why);
    }
    // The device may have opened with other settings than those requested, so conversions aim at
    // what it reports.
    Mix_QuerySpec(&deviceRate, &deviceFormat, &deviceChannels);
    channels.resize(static_cast<std::size_t>(Mix_AllocateChannels(voiceCount)));
    // Set last, so that a failed attempt leaves the flag clear and another can be made.
    deviceOpen = true;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Playback stops before the chunks are freed, and the chunks go before the mixer closes. The
    // sample buffers outlast all of this, since members are destroyed after this body.
    Mix_HaltChannel(-1);
    for (auto& [clip, c] : converted) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

void SdlAudioBackend::FreeUnused() {
    // A clip that nobody holds any more is on no channel either (a channel holds its clip).
    for (auto it = converted.begin(); it != converted.end();) {
        if (it->second.clip.expired()) {
            Mix_FreeChunk(it->second.chunk);
            it = converted.erase(it);
        } else {
            ++it;
        }
    }
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    // Must come before the lookup: a new clip can be allocated at the address of a dead one and
    // would otherwise be given the dead clip's sound.
    FreeUnused();
    if (const auto it = converted.find(clip.get()); it != converted.end()) return it->second.chunk;

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->Channels()), clip->SampleRate(), deviceFormat,
                          static_cast<Uint8>(deviceChannels), deviceRate) < 0) {
        throw std::runtime_error("Cannot convert '" + clip->Name() + "' for the audio device: " + SDL_GetError());
    }
    Converted c;
    c.clip = clip;
    const std::size_t bytes = clip->Samples().size() * sizeof(std::int16_t);
    // SDL converts in place, and the data can grow by up to len_mult times on the way, so the
    // buffer is sized for that and cut to the final length afterwards.
    c.pcm.resize(std::max<std::size_t>(1, bytes * static_cast<std::size_t>(cvt.len_mult)));
    std::copy_n(reinterpret_cast<const unsigned char*>(clip->Samples().data()), bytes, c.pcm.data());
    cvt.buf = c.pcm.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        throw std::runtime_error("Cannot convert '" + clip->Name() + "' for the audio device: " + SDL_GetError());
    }
    c.pcm.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    // The chunk borrows the buffer without copying it. Moving the vector into the map keeps its
    // storage, so the pointer stays valid, but pcm must not be resized from here on.
    c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), static_cast<Uint32>(c.pcm.size()));
    if (!c.chunk) throw std::runtime_error("Cannot load '" + clip->Name() + "': " + Mix_GetError());
    return converted.emplace(clip.get(), std::move(c)).first->second.chunk;
}

VoiceId SdlAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!clip || clip->Samples().empty()) return NoVoice;
    Mix_Chunk* chunk = ChunkFor(clip);
    // The channel is chosen here so that its volume is set before the first sample is mixed.
    int ch = 0;
    while (ch < static_cast<int>(channels.size()) && Mix_Playing(ch)) ++ch;
    if (ch == static_cast<int>(channels.size())) return NoVoice;   // every channel busy
    Mix_Volume(ch, MixerVolume(volume));
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) != ch) return NoVoice;
    // Written only once the channel has started. It overwrites the id of the voice that ended
    // there, and releases that voice's clip.
    channels[static_cast<std::size_t>(ch)] = {next, clip};
    return next++;
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
    if (voice == NoVoice) return -1;
    for (std::size_t i = 0; i < channels.size(); ++i)
        if (channels[i].voice == voice) return Mix_Playing(static_cast<int>(i)) ? static_cast<int>(i) : -1;
    return -1;
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixerVolume(volume));
}

void SdlAudioBackend::Stop(VoiceId voice) {
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_HaltChannel(ch);
}

bool SdlAudioBackend::IsPlaying(VoiceId voice) { return ChannelOf(voice) >= 0; }

} // namespace platform
