/*
 * Checks what an AudioSource sends to the audio backend, using a null backend that plays nothing
 * aloud but records its voices. Playing() lists the voices still sounding and History() also keeps
 * finished ones, so a test starts clips, moves the headless clock and compares the two. Two
 * sources share one object, which shows that volume, stopping and disabling stay with the source
 * they are called on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "tests/support/HeadlessWorld.h"

using namespace platform;

namespace {

// Makes a mono clip of silence at 22050 samples a second. Only its length matters to the tests:
// 0.5 seconds are 11025 samples.
std::shared_ptr<const AudioClip> Clip(const std::string& name, double seconds) {
    return std::make_shared<const AudioClip>(name, 22050, 1,
                                             std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 22050)));
}

class AudioSourceTest : public testsupport::WorldTest {
protected:
    // The cast to a reference throws if the world runs on another backend, so a wrong setup fails
    // at once.
    NullAudioBackend& Null() { return dynamic_cast<NullAudioBackend&>(world().GetService<AudioSystem>().Backend()); }

    std::vector<std::string> PlayingNames() {
        std::vector<std::string> names;
        for (const auto* v : Null().Playing()) names.push_back(v->clip->Name());
        return names;
    }

    // Declared before the two sources, because members are built in this order and both sources
    // are added to this object.
    GameObject& manager = headless.Create("ManagerSounds");
    AudioSource& music = manager.AddComponent<AudioSource>();
    AudioSource& sounds = manager.AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, AOneShotPlaysOnceForItsLengthAtTheScaledVolume) {
    sounds.SetVolume(0.5f);
    sounds.PlayOneShot(Clip("tap", 1.0), 0.8f);
    ASSERT_EQ(Null().Playing().size(), 1u);
    const auto& voice = *Null().Playing()[0];
    // The voice sounds at the source's volume times the shot's scale: 0.5 x 0.8 = 0.4.
    EXPECT_FLOAT_EQ(voice.volume, 0.4f);
    EXPECT_FALSE(voice.loop);
    EXPECT_TRUE(sounds.IsPlaying());

    headless.RunFor(0.9);
    EXPECT_TRUE(sounds.IsPlaying());
    // Now 1.1 seconds in, past the clip's one second: the voice leaves Playing() but stays in
    // History().
    headless.RunFor(0.2);
    EXPECT_FALSE(sounds.IsPlaying());
    EXPECT_TRUE(Null().Playing().empty());
    EXPECT_EQ(Null().History().size(), 1u);
}

TEST_F(AudioSourceTest, TwoSourcesOnOneObjectPlayAndAreSetApart) {
    music.SetVolume(0.5f);
    music.PlayOneShot(Clip("music", 20.0), 0.9f);
    // Two clips at once on the sound source, each at its own scale.
    sounds.PlayOneShot(Clip("build", 0.5), 1.0f);
    sounds.PlayOneShot(Clip("buy", 0.7), 0.5f);
    EXPECT_EQ(PlayingNames(), (std::vector<std::string>{"music", "build", "buy"}));

    // A new volume reaches the voices already playing and keeps each one's scale: 0.2 x 1 and 0.2
    // x 0.5. The music stays at 0.5 x 0.9 = 0.45.
    sounds.SetVolume(0.2f);
    const auto playing = Null().Playing();
    EXPECT_FLOAT_EQ(playing[0]->volume, 0.45f);
    EXPECT_FLOAT_EQ(playing[1]->volume, 0.2f);
    EXPECT_FLOAT_EQ(playing[2]->volume, 0.1f);

    // Between the two lengths: build, at 0.5 seconds, is over and buy, at 0.7, still sounds.
    headless.RunFor(0.6);
    EXPECT_EQ(PlayingNames(), (std::vector<std::string>{"music", "buy"}));
    sounds.Stop();
    EXPECT_EQ(PlayingNames(), (std::vector<std::string>{"music"}));
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(sounds.IsPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsTheClipAndALoopRunsUntilStopped) {
    music.clip = Clip("theme", 0.5);
    music.loop = true;
    music.Play();
    // Four times the clip's length, so it is still there only because it loops.
    headless.RunFor(2.0);
    EXPECT_EQ(PlayingNames(), (std::vector<std::string>{"theme"}));

    music.Play();   // starts again rather than adding a second voice
    ASSERT_EQ(Null().History().size(), 2u);
    // The first voice was cut off at this very moment, not left to run on beside the new one.
    EXPECT_DOUBLE_EQ(Null().History()[0].EndsAt(), headless.clock().MonotonicSeconds());
    EXPECT_EQ(Null().Playing().size(), 1u);

    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(Null().Playing().empty());

    music.loop = false;
    music.Play();
    headless.RunFor(0.6);
    EXPECT_FALSE(music.IsPlaying());

    // Play without a clip does nothing, unlike PlayOneShot, which throws on null.
    music.clip = nullptr;
    music.Play();
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioSourceTest, ADisabledOrDestroyedSourceFallsSilent) {
    music.clip = Clip("theme", 5.0);
    music.Play();
    sounds.PlayOneShot(Clip("cans", 5.0));
    music.SetEnabled(false);
    EXPECT_EQ(PlayingNames(), (std::vector<std::string>{"cans"}));

    world().Destroy(&manager);
    // The step lets the destruction take effect, and with it the remaining voice ends.
    headless.Step();
    EXPECT_TRUE(Null().Playing().empty());

    // A source on an object that was never active gets no disable call, yet stops when it goes.
    GameObject& dormant = headless.Create("dormant");
    dormant.SetActive(false);
    dormant.AddComponent<AudioSource>().PlayOneShot(Clip("police", 5.0));
    EXPECT_EQ(PlayingNames(), (std::vector<std::string>{"police"}));
    world().Destroy(&dormant);
    headless.Step();
    EXPECT_TRUE(Null().Playing().empty());
}

TEST_F(AudioSourceTest, VolumesStayWithinZeroAndOne) {
    struct Case {
        float volume;
        float scale;
        float heard;
    } cases[] = {
        {2.0f, 1.0f, 1.0f}, {-1.0f, 1.0f, 0.0f}, {NAN, 1.0f, 0.0f},
        {0.5f, 3.0f, 1.0f}, {0.5f, -1.0f, 0.0f}, {0.5f, NAN, 0.0f},
    };
    for (const auto& c : cases) {
        sounds.Stop();
        sounds.SetVolume(c.volume);
        EXPECT_GE(sounds.Volume(), 0.0f);
        EXPECT_LE(sounds.Volume(), 1.0f);
        sounds.PlayOneShot(Clip("tap", 1.0), c.scale);
        // The voice started last is at the back.
        EXPECT_FLOAT_EQ(Null().Playing().back()->volume, c.heard) << c.volume << " x " << c.scale;
    }
    EXPECT_THROW(sounds.PlayOneShot(nullptr), std::invalid_argument);
}

TEST_F(AudioSourceTest, TheHistoryOfFinishedVoicesStaysBounded) {
    const auto tap = Clip("tap", 0.01);
    for (std::size_t i = 0; i < NullAudioBackend::historyLimit + 10; ++i) {
        sounds.PlayOneShot(tap);
        // Longer than the clip, so each tap has finished before the next starts. With ten more
        // than the limit, older voices have to be dropped while the newest stays.
        headless.Step(0.02);
    }
    EXPECT_LE(Null().History().size(), NullAudioBackend::historyLimit);
    EXPECT_EQ(Null().History().back().clip, tap);
}

} // namespace
