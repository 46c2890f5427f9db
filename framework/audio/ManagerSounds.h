#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

class GameEventSoundHandler;

// The music of a scene, random tracks back to back, and its one-shot sounds asked for
// by id. Components that play a sound check for the instance first: scenes without a
// sound manager stay silent.
class ManagerSounds : public platform::Component {
public:
    enum class Sound {
        BAD_MOOD = 0,
        BUILD = 1,
        BUY = 2,
        CANS = 3,
        CLOSE = 4,
        CLOTHES = 5,
        DECLINE = 6,
        FEMALE_HAPPY = 7,
        LEVEL_UP = 8,
        MALE_HAPPY = 9,
        NEW_HOBO = 10,
        OPEN = 11,
        POLICE = 12,
        TAP = 13,
        FEMALE_OK = 14,
        MALE_OK = 15,
        FEMALE_HEY = 16,
        MALE_HEY = 17,
    };
    static constexpr int SoundCount = 18;

    struct SoundClip {
        float volume = 1;  // the clip's own scale of its source's volume
        std::shared_ptr<const platform::AudioClip> audioClip;
    };
    struct NamedSoundClip : SoundClip {
        Sound id = Sound::TAP;
    };

    // Editor-set: the start volumes (the settings replace them on their first frame) and the clips.
    float musicVolume = 0.5f;
    float soundVolume = 0.5f;
    std::vector<SoundClip> music;
    std::vector<NamedSoundClip> sounds;  // several clips may share an id

    ManagerSounds();
    ~ManagerSounds() override;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    // Plays every clip configured for the id once, at once; virtual so that tests can record the ids.
    virtual void PlaySound(Sound sound);

    float GetSoundVolume() const { return soundVolume; }
    // Clamped to 0..1; applies at once to what the sound source plays.
    void SetSoundVolume(float value);
    float GetMusicVolume() const { return musicVolume; }
    void SetMusicVolume(float value);

private:
    platform::Routine PlayMusic();

    platform::Ref<platform::AudioSource> musicSource;
    platform::Ref<platform::AudioSource> soundSource;
    std::unique_ptr<GameEventSoundHandler> eventSoundHandler;
};
