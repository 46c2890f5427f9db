#pragma once

#include <string>

#include "framework/audio/ManagerSounds.h"

// The sounds as tools/make-sounds writes them: one WAV file per sound id, named after
// the id in lower case, and the music track "music.wav".
struct SoundFolder {
    // The file name of an id without its extension, e.g. "bad_mood".
    static std::string FileName(ManagerSounds::Sound sound);

    // Gives the manager one clip per id at full scale and the music track, as an editor
    // would set them. A missing or damaged file is logged and left out: the game goes on
    // without that sound.
    static void Configure(ManagerSounds& sounds, const std::string& folder);
};
