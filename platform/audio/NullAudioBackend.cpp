/*
 * Simulates playback by arithmetic: Play records a start time, and each query works out from that
 * and the clock whether a voice still sounds, so nothing has to be updated per frame. SetVolume
 * and Stop change only a voice that is still playing, which keeps the record of finished ones as
 * it was.
 */
#include "platform/audio/NullAudioBackend.h"

#include <algorithm>

#include "platform/time/Clock.h"

namespace platform {

double NullAudioBackend::Voice::EndsAt() const {
    const double natural = loop ? std::numeric_limits<double>::infinity() : startedAt + clip->Length();
    // A 2 s clip started at 10 ends at 12, or at 11 if stopped then; a loop ends only by its stop
    // time.
    return std::min(natural, stoppedAt);
}

NullAudioBackend::NullAudioBackend(Clock& c) : clock(c) {}

double NullAudioBackend::Now() const { return clock.MonotonicSeconds(); }

VoiceId NullAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!clip) return NoVoice;
    const double now = Now();
    // Playing voices are kept, so the list can grow past the limit. Both this and the push can
    // move elements, so pointers from Playing do not outlast a Play.
    if (voices.size() >= historyLimit) std::erase_if(voices, [now](const Voice& v) { return !v.PlayingAt(now); });
    voices.push_back({next, clip, volume, loop, now});
    return next++;
}

NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) {
    const auto it = std::find_if(voices.begin(), voices.end(), [voice](const Voice& v) { return v.id == voice; });
    return it == voices.end() ? nullptr : &*it;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    Voice* v = Find(voice);
    if (v && v->PlayingAt(Now())) v->volume = volume;
}

void NullAudioBackend::Stop(VoiceId voice) {
    const double now = Now();
    Voice* v = Find(voice);
    if (v && v->PlayingAt(now)) v->stoppedAt = now;
}

bool NullAudioBackend::IsPlaying(VoiceId voice) {
    const Voice* v = Find(voice);
    return v && v->PlayingAt(Now());
}

std::vector<const NullAudioBackend::Voice*> NullAudioBackend::Playing() const {
    const double now = Now();
    std::vector<const Voice*> out;
    for (const Voice& v : voices)
        if (v.PlayingAt(now)) out.push_back(&v);
    return out;
}

} // namespace platform
