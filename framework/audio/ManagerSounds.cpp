#include "framework/audio/ManagerSounds.h"

#include <algorithm>
#include <cmath>

#include "framework/audio/GameEventSoundHandler.h"
#include "framework/registries/Static_Managers.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/math/Random.h"

namespace {
float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
}  // namespace

ManagerSounds::ManagerSounds() = default;
ManagerSounds::~ManagerSounds() = default;

void ManagerSounds::OnCreate() {
    Static_Managers::Publish(*this);
    musicSource = &gameObject().AddComponent<platform::AudioSource>();
    soundSource = &gameObject().AddComponent<platform::AudioSource>();
    SetMusicVolume(musicVolume);
    SetSoundVolume(soundVolume);
    eventSoundHandler = std::make_unique<GameEventSoundHandler>(*this);
}

void ManagerSounds::OnFirstFrame() {
    eventSoundHandler->Register();
    if (!music.empty()) StartRoutine(PlayMusic());
}

void ManagerSounds::OnDestroy() {
    if (eventSoundHandler) eventSoundHandler->Unregister();
}

void ManagerSounds::PlaySound(Sound sound) {
    if (!soundSource) return;
    for (const NamedSoundClip& clip : sounds)
        if (clip.id == sound && clip.audioClip) soundSource->PlayOneShot(clip.audioClip, clip.volume);
}

void ManagerSounds::SetSoundVolume(float value) {
    soundVolume = Clamp01(value);
    if (soundSource) soundSource->SetVolume(soundVolume);
}

void ManagerSounds::SetMusicVolume(float value) {
    musicVolume = Clamp01(value);
    if (musicSource) musicSource->SetVolume(musicVolume);
}

platform::Routine ManagerSounds::PlayMusic() {
    for (;;) {
        // The same track may come twice in a row. A single track takes nothing from the game's
        // shared random source, so the music leaves seeded runs as they were.
        const int count = static_cast<int>(music.size());
        const SoundClip track =
            music[static_cast<std::size_t>(count == 1 ? 0 : platform::Random::Shared().Range(0, count))];
        double length = 0;
        if (track.audioClip) {
            musicSource->PlayOneShot(track.audioClip, track.volume);
            length = track.audioClip->Length();
        }
        // On scaled time, so a frozen game starts no new track; an empty clip still waits a frame.
        co_await platform::WaitSeconds(length);
    }
}
