/*
 * Checks how ManagerSounds turns sound ids and a list of tracks into voices on the null audio
 * backend. Make builds a manager with known clips and volumes, a test then plays sounds or lets
 * time run, and the backend's history shows what started, when and how loud. Music is started by
 * the manager's own frames and so needs steps, while PlaySound acts at once. The last tests cover
 * the registry entry and filling the manager from a sound folder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/audio/ManagerSounds.h"
#include "framework/audio/SoundFolder.h"
#include "framework/registries/Static_Managers.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/time/Time.h"
#include "tests/support/HeadlessWorld.h"

using namespace platform;
using Sound = ManagerSounds::Sound;

namespace {

// Silence of the given length at 22050 samples a second; the name is what the tests recognise it
// by.
std::shared_ptr<const AudioClip> Clip(const std::string& name, double seconds) {
    return std::make_shared<const AudioClip>(name, 22050, 1,
                                             std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 22050)));
}

ManagerSounds::NamedSoundClip Named(Sound id, const std::string& name, float volume) {
    ManagerSounds::NamedSoundClip clip;
    clip.id = id;
    clip.volume = volume;
    clip.audioClip = Clip(name, 0.5);
    return clip;
}

class ManagerSoundsTest : public testsupport::WorldTest {
protected:
    NullAudioBackend& Null() { return dynamic_cast<NullAudioBackend&>(world().GetService<AudioSystem>().Backend()); }

    // A manager made as a scene makes it: fields set, then created.
    ManagerSounds& Make(std::vector<ManagerSounds::SoundClip> music = {}) {
        // Lives until the return, so the clips and volumes set below are in place before the
        // manager's creation runs.
        World::CreationBatch batch(world());
        auto& sounds = headless.Create("ManagerSounds").AddComponent<ManagerSounds>();
        sounds.soundVolume = 0.5f;
        sounds.musicVolume = 0.8f;
        // BUILD is listed twice on purpose: one id may own several clips, each with its own
        // volume.
        sounds.sounds = {Named(Sound::BUILD, "build", 1), Named(Sound::BUY, "buy", 0.6f),
                         Named(Sound::BUILD, "build-2", 0.4f)};
        sounds.music = std::move(music);
        return sounds;
    }

    // Names the voices in order of their start, finished ones included, beginning at index from;
    // Started(2) leaves out the first two.
    std::vector<std::string> Started(std::size_t from = 0) {
        std::vector<std::string> names;
        for (std::size_t i = from; i < Null().History().size(); ++i) names.push_back(Null().History()[i].clip->Name());
        return names;
    }
};

TEST_F(ManagerSoundsTest, PlaySoundPlaysEveryClipOfTheIdAtOnceAtItsOwnScale) {
    auto& sounds = Make();
    EXPECT_EQ(Static_Managers::ManagerSounds(), &sounds);

    sounds.PlaySound(Sound::BUILD);
    ASSERT_EQ(Started(), (std::vector<std::string>{"build", "build-2"}));
    // Sound volume times clip volume: 0.5 x 1 and 0.5 x 0.4 here, and 0.5 x 0.6 = 0.3 for buy
    // below.
    EXPECT_FLOAT_EQ(Null().History()[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(Null().History()[1].volume, 0.2f);
    EXPECT_EQ(Null().Playing().size(), 2u);

    sounds.PlaySound(Sound::BUY);
    EXPECT_EQ(Started(2), std::vector<std::string>{"buy"});
    EXPECT_FLOAT_EQ(Null().History()[2].volume, 0.3f);

    sounds.PlaySound(Sound::DECLINE);  // no clips: nothing
    EXPECT_EQ(Null().History().size(), 3u);
}

TEST_F(ManagerSoundsTest, VolumesAreClampedAndApplyToWhatIsPlaying) {
    auto& sounds = Make();
    sounds.PlaySound(Sound::BUY);
    struct Case {
        float set, expected;
    };
    for (const Case c : {Case{0.25f, 0.25f}, Case{1.7f, 1}, Case{-0.3f, 0}}) {
        SCOPED_TRACE(c.set);
        sounds.SetSoundVolume(c.set);
        EXPECT_FLOAT_EQ(sounds.GetSoundVolume(), c.expected);
        // No frame runs in this test, so the voice is still playing and follows each change: 0.25
        // gives 0.15, 1.7 is cut to 1 and gives 0.6, and -0.3 gives 0.
        EXPECT_FLOAT_EQ(Null().History()[0].volume, c.expected * 0.6f);
        sounds.SetMusicVolume(c.set);
        EXPECT_FLOAT_EQ(sounds.GetMusicVolume(), c.expected);
    }
}

TEST_F(ManagerSoundsTest, MusicPlaysTrackAfterTrackOnScaledTime) {
    ManagerSounds::SoundClip track;
    track.volume = 0.5f;
    track.audioClip = Clip("music", 2.0);
    Make({track});
    EXPECT_TRUE(Null().History().empty());  // the music starts on the first frame

    headless.Step(0.125);
    ASSERT_EQ(Started(), std::vector<std::string>{"music"});
    // The music volume of 0.8 times the track's 0.5. The voice does not loop, because it is the
    // manager that starts the next play.
    EXPECT_FLOAT_EQ(Null().History()[0].volume, 0.4f);
    EXPECT_FALSE(Null().History()[0].loop);

    // Steps of an eighth of a second add up exactly in binary, so the track that began on the
    // first frame ends on a frame and its successor starts right there.
    headless.RunFor(2.0, 0.125);
    EXPECT_EQ(Started(), (std::vector<std::string>{"music", "music"}));

    // Frozen: the track plays out, and no next one starts until the game runs again.
    Time::SetTimeScale(0);
    headless.RunFor(5.0, 0.125);
    EXPECT_EQ(Null().History().size(), 2u);
    Time::SetTimeScale(1);
    headless.RunFor(2.0, 0.125);
    EXPECT_EQ(Null().History().size(), 3u);
}

TEST_F(ManagerSoundsTest, SeveralTracksArePickedAtRandomOneAfterTheOther) {
    ManagerSounds::SoundClip a{1, Clip("a", 1.0)}, b{1, Clip("b", 1.0)};
    Make({a, b});
    headless.RunFor(20.0, 0.125);
    const auto& history = Null().History();
    // The first track starts at 0.125 seconds and the others follow one second apart, the last at
    // 19.125: twenty starts in twenty seconds.
    ASSERT_EQ(history.size(), 20u);
    int as = 0;
    for (std::size_t i = 0; i < history.size(); ++i) {
        as += history[i].clip->Name() == "a";
        if (i > 0) {
            EXPECT_DOUBLE_EQ(history[i].startedAt - history[i - 1].startedAt, 1.0);
        }
    }
    // Only asks that both tracks turn up, since the order is random.
    EXPECT_GT(as, 0);
    EXPECT_LT(as, 20);
}

TEST_F(ManagerSoundsTest, AnEmptyMusicListPlaysNothingAndDoesNotFail) {
    Make();
    headless.RunFor(3.0, 0.125);
    EXPECT_TRUE(Null().History().empty());
    // Having no music is a valid setup, so nothing may be logged either.
    EXPECT_TRUE(headless.log().Lines().empty());
}

TEST_F(ManagerSoundsTest, TheInstanceGoesWithTheManager) {
    auto& sounds = Make();
    headless.Step();
    world().Destroy(&sounds.gameObject());
    // Destruction takes effect during the step; after it the registry gives null and no longer
    // points to the old manager.
    headless.Step();
    EXPECT_EQ(Static_Managers::ManagerSounds(), nullptr);
}

TEST_F(ManagerSoundsTest, TheSoundFolderGivesOneClipPerIdAndTheMusic) {
    auto& sounds = Make();
    // Removes the clips set by Make, so that the count below covers only what the folder gives.
    sounds.sounds.clear();
    SoundFolder::Configure(sounds, std::string(SHELTER_CONTENT_DIR) + "/sounds");
    ASSERT_EQ(sounds.sounds.size(), static_cast<std::size_t>(ManagerSounds::SoundCount));
    for (int i = 0; i < ManagerSounds::SoundCount; ++i) {
        const auto& clip = sounds.sounds[static_cast<std::size_t>(i)];
        // The clips come in the order of the enum, one for each id, and a clip is named after its
        // file: FEMALE_HAPPY is "female_happy".
        EXPECT_EQ(clip.id, static_cast<Sound>(i));
        EXPECT_EQ(clip.audioClip->Name(), SoundFolder::FileName(clip.id));
    }
    EXPECT_EQ(SoundFolder::FileName(Sound::FEMALE_HAPPY), "female_happy");
    ASSERT_EQ(sounds.music.size(), 1u);
    EXPECT_EQ(sounds.music[0].audioClip->Name(), "music");
}

TEST_F(ManagerSoundsTest, AMissingSoundFolderLeavesTheSoundsOutWithAnError) {
    auto& sounds = Make();
    sounds.sounds.clear();
    SoundFolder::Configure(sounds, headless.dataDir() + "/no-sounds");
    // No entries without a clip are left behind: both lists stay empty, and the log names the file
    // that could not be loaded.
    EXPECT_TRUE(sounds.sounds.empty());
    EXPECT_TRUE(sounds.music.empty());
    EXPECT_TRUE(headless.log().ContainsError("music.wav"));
}

}  // namespace
