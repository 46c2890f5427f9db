/*
 * Plays sounds through the world's audio backend and tracks them by voice id: main for the
 * source's own clip, oneShots for the rest. Voices can end by themselves, so SetVolume,
 * PlayOneShot and IsPlaying first call Forget to drop the finished ones. The audio system is
 * looked up on first need and then kept; Stop and IsPlaying skip that lookup.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <stdexcept>

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace platform {

namespace {
float Clamp01(float v) { return v > 0 ? std::min(v, 1.0f) : 0.0f; }   // NaN gives 0
} // namespace

AudioSource::~AudioSource() {
    // A source that never got its OnDisable (never enabled, or its object never active) may still sound.
    Stop();
}

AudioBackend& AudioSource::Backend() {
    if (!audio) audio = &gameObject().GetWorld().GetService<AudioSystem>();
    return audio->Backend();
}

void AudioSource::Forget() {
    AudioBackend& b = Backend();
    if (main != NoVoice && !b.IsPlaying(main)) main = NoVoice;
    std::erase_if(oneShots, [&b](const Sound& s) { return !b.IsPlaying(s.voice); });
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    Forget();
    AudioBackend& b = Backend();
    if (main != NoVoice) b.SetVolume(main, volume);
    // Each scale is kept apart from the volume so the product can be worked out anew: scale 1.5
    // gives 0.75 at volume 0.5 and is capped at 1 at volume 1.
    for (const Sound& s : oneShots) b.SetVolume(s.voice, Clamp01(volume * s.scale));
}

void AudioSource::Play() {
    AudioBackend& b = Backend();
    // No check whether it has ended, as the backend ignores ended voices.
    if (main != NoVoice) b.Stop(main);
    main = clip ? b.Play(clip, volume, loop) : NoVoice;
}

void AudioSource::Stop() {
    if (!audio) return;   // it never played, and need not make the world's audio now
    AudioBackend& b = audio->Backend();
    if (main != NoVoice) b.Stop(main);
    for (const Sound& s : oneShots) b.Stop(s.voice);
    main = NoVoice;
    oneShots.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot) throw std::invalid_argument("PlayOneShot needs a clip.");
    Forget();
    // A scale above 1 is kept, since only the product is clamped; negative and NaN become 0.
    const float scale = volumeScale > 0 ? volumeScale : 0;
    const VoiceId voice = Backend().Play(oneShot, Clamp01(volume * scale), false);
    if (voice != NoVoice) oneShots.push_back({voice, scale});
}

bool AudioSource::IsPlaying() {
    if (!audio) return false;
    Forget();
    return main != NoVoice || !oneShots.empty();
}

void AudioSource::OnDisable() { Stop(); }

} // namespace platform
