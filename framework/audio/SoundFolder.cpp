/*
 * Fills a ManagerSounds with clips loaded from a folder. Configure walks the sound ids by number,
 * builds each path through FileName and loads it with TryLoad, which turns a failed load into a
 * logged null.
 */
#include "framework/audio/SoundFolder.h"

#include <array>
#include <exception>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace {
// Indexed by the numeric value of ManagerSounds::Sound, so the order must follow the enum: POLICE
// is 12 and finds "police".
constexpr std::array<const char*, ManagerSounds::SoundCount> names = {
    "bad_mood",   "build",    "buy",  "cans",   "close", "clothes",   "decline", "female_happy", "level_up",
    "male_happy", "new_hobo", "open", "police", "tap",   "female_ok", "male_ok", "female_hey",   "male_hey",
};

std::shared_ptr<const platform::AudioClip> TryLoad(const std::string& path) {
    try {
        return platform::AudioClip::Load(path);
    } catch (const std::exception& e) {
        platform::Log::Error("Sound '" + path + "' is left out: " + e.what());
        return nullptr;
    }
}
}  // namespace

// An id outside the table gives an empty name; a negative one becomes a huge index and fails the
// same test.
std::string SoundFolder::FileName(ManagerSounds::Sound sound) {
    const auto index = static_cast<std::size_t>(sound);
    return index < names.size() ? names[index] : "";
}

// Clips are appended to what the manager holds, so a second call would make PlaySound play each
// loaded id twice.
void SoundFolder::Configure(ManagerSounds& sounds, const std::string& folder) {
    for (int i = 0; i < ManagerSounds::SoundCount; ++i) {
        const auto id = static_cast<ManagerSounds::Sound>(i);
        if (auto clip = TryLoad(folder + "/" + FileName(id) + ".wav")) {
            ManagerSounds::NamedSoundClip named;
            named.audioClip = std::move(clip);
            named.id = id;
            sounds.sounds.push_back(std::move(named));
        }
    }
    if (auto track = TryLoad(folder + "/music.wav")) sounds.music.push_back({1, std::move(track)});
}
