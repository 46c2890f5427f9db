#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace platform {

class Clock;

// Plays nothing but keeps account of what would be heard: each voice with its clip,
// volume and loop flag, from its start for the clip's length (or until stopped) on the
// world's real-time clock, so that tests can see what played and for how long.
class NullAudioBackend final : public AudioBackend {
public:
    // Finished voices are dropped once this many voices have gathered.
    static constexpr std::size_t historyLimit = 1024;

    struct Voice {
        VoiceId id = NoVoice;
        std::shared_ptr<const AudioClip> clip;
        float volume = 0;
        bool loop = false;
        double startedAt = 0;   // the clock's monotonic seconds
        double stoppedAt = std::numeric_limits<double>::infinity();

        // When it falls silent; infinity for a loop that was not stopped.
        double EndsAt() const;
        bool PlayingAt(double seconds) const { return seconds < EndsAt(); }
    };

    explicit NullAudioBackend(Clock& clock);

    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) override;

    // Voices in the order they started, the recent finished ones included.
    const std::vector<Voice>& History() const { return voices; }
    // The voices heard now.
    std::vector<const Voice*> Playing() const;

private:
    Voice* Find(VoiceId voice);
    double Now() const;

    Clock& clock;
    std::vector<Voice> voices;
    VoiceId next = 1;
};

} // namespace platform
