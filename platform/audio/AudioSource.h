#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Component.h"

namespace platform {

class AudioSystem;

// A player of sounds on a game object: one clip of its own (Play, Stop) and any
// number of one-shots on top, all at the source's volume. Disabling or destroying
// the source silences it.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    std::shared_ptr<const AudioClip> clip;
    bool loop = false;   // read when Play starts the clip

    float Volume() const { return volume; }
    // Clamped to 0..1; applies at once to everything the source is playing.
    void SetVolume(float value);

    // Starts clip from its beginning, in place of the one playing; without a clip, plays nothing.
    void Play();
    // Silences the clip and every one-shot of this source.
    void Stop();
    // Plays another clip once, over whatever else plays, at volume × volumeScale.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);
    // True while the clip or a one-shot is heard.
    bool IsPlaying();

    void OnDisable() override;

private:
    struct Sound {
        VoiceId voice;
        float scale;
    };

    AudioBackend& Backend();
    void Forget();   // drops voices that have ended

    AudioSystem* audio = nullptr;   // the world's; it outlives every scene object
    float volume = 1;
    VoiceId main = NoVoice;
    std::vector<Sound> oneShots;
};

} // namespace platform
