/*
 * Loads the game's sound files from the content folder through AudioClip and checks format and
 * length. Effects are found by name and must be short and mono; the music has its own length
 * range.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/audio/AudioClip.h"

using platform::AudioClip;

namespace {

const std::string soundsDir = std::string(SHELTER_CONTENT_DIR) + "/sounds/";

// One file per sound the game asks for, named after the sound.
const std::set<std::string> soundNames = {
    "bad_mood", "build",   "buy",      "cans",       "close",     "clothes",    "decline",  "female_happy", "level_up",
    "male_happy", "new_hobo", "open", "police", "tap", "female_ok", "male_ok", "female_hey", "male_hey",
};

TEST(SoundFilesTest, EverySoundIsAShortMonoClip) {
    for (const auto& name : soundNames) {
        const auto clip = AudioClip::Load(soundsDir + name + ".wav");
        EXPECT_EQ(clip->Name(), name);
        EXPECT_EQ(clip->SampleRate(), 22050) << name;
        EXPECT_EQ(clip->Channels(), 1) << name;
        // The lower bound catches a file that loads but is almost empty: at 22050 samples a
        // second, 0.02 s is 441 samples.
        EXPECT_GT(clip->Length(), 0.02) << name;
        EXPECT_LE(clip->Length(), 1.5) << name;
    }
}

TEST(SoundFilesTest, TheMusicIsALoopOfTwentyToThirtySeconds) {
    const auto music = AudioClip::Load(soundsDir + "music.wav");
    EXPECT_EQ(music->SampleRate(), 22050);
    EXPECT_GE(music->Length(), 20.0);
    EXPECT_LE(music->Length(), 30.0);
}

} // namespace
