// Audio sources on the headless mixer: what each source played and when, on the game clock.
#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/headless/HeadlessMixer.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "tests/platform/audio/TestWav.h"

using namespace engine;
using namespace audio_test;

namespace {

// Plays short clips on sources in a stepped world and compares the headless mixer's history, where
// a play leaves a record of its source, clip, start and any stop. Time moves only when the world
// is stepped, so sounds end without real waiting. The mixer is shared between tests; its history
// is cleared first, and records are then addressed by the order of the plays.
constexpr float kFrame = 1.0f / 60.0f;

class AudioSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Audio::useHeadless();
        HeadlessMixer::get().clearHistory();
        writeClip(dir.path(), "audio/questions/a", 1.0);
        writeClip(dir.path(), "audio/questions/b", 0.5);
        writeClip(dir.path(), "audio/fx/correct", 0.3);
        AudioClips::setRoot(dir.path().string());
    }
    void TearDown() override { AudioClips::setRoot(""); }

    void stepSeconds(double s) {
        // Adding a half rounds to the nearest frame. As a float kFrame is slightly above 1/60, so
        // 0.5 / kFrame comes out just under 30 and plain truncation would step 29 frames.
        const int frames = static_cast<int>(s / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) world.step(kFrame);
    }
    void playOn(AudioSource& source, const char* path) {
        source.setClip(AudioClips::load(path));
        source.play();
    }
    const std::vector<PlayRecord>& history() const { return HeadlessMixer::get().history(); }

    TempFolder dir;
    // Must stay above the two sources: members are built in this order, and their initialisers
    // create objects in the world. The world owns the sources, and the fixture holds just
    // references.
    World world;
    AudioSource& voice = world.createObject("voice").addComponent<AudioSource>();
    AudioSource& fx = world.createObject("fx").addComponent<AudioSource>();
};

TEST_F(AudioSourceTest, ANewClipReplacesTheSourcesSoundOthersSoundOver) {
    playOn(voice, "audio/questions/a");
    stepSeconds(0.5);
    // The same source half a second into its one-second clip, so the first record gets a stop
    // time; the effect then starts on another source and must leave this one sounding.
    playOn(voice, "audio/questions/b");
    playOn(fx, "audio/fx/correct");

    ASSERT_EQ(history().size(), 3u);
    EXPECT_EQ(history()[0].source, "voice");
    EXPECT_EQ(history()[0].clip, "audio/questions/a");
    EXPECT_TRUE(history()[0].stopped) << "b cut a off";
    EXPECT_NEAR(history()[0].stopTime, 0.5, 1e-6);
    EXPECT_EQ(history()[1].clip, "audio/questions/b");
    EXPECT_NEAR(history()[1].startTime, 0.5, 1e-6);
    EXPECT_EQ(history()[2].source, "fx");
    EXPECT_TRUE(voice.isPlaying()) << "the effect must not stop the voice";
    EXPECT_TRUE(fx.isPlaying());

    // Playing again restarts; a source's stop and an empty clip silence only that source.
    fx.play();
    EXPECT_EQ(HeadlessMixer::get().clipsPlayedOn("fx"),
              (std::vector<std::string>{"audio/fx/correct", "audio/fx/correct"}));
    voice.setClip(nullptr);
    voice.play();
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_TRUE(history()[1].stopped);
    EXPECT_TRUE(fx.isPlaying());
    // The four are a, b and the effect twice; the play without a clip stopped b but added no
    // record.
    EXPECT_EQ(history().size(), 4u) << "an empty clip is not a played sound";
}

TEST_F(AudioSourceTest, IsPlayingFollowsTheClipLengthOnTheGameClock) {
    playOn(voice, "audio/questions/b");  // 0.5 s
    // 27 frames, just inside the half second; the 6 frames below bring it to 33, or 0.55 s, just
    // past the end.
    stepSeconds(0.45);
    EXPECT_TRUE(voice.isPlaying());
    stepSeconds(0.1);
    EXPECT_FALSE(voice.isPlaying());
    // The stopped flag marks a sound that was cut off. One that runs out keeps it false, which is
    // how the two endings are told apart.
    EXPECT_FALSE(history()[0].stopped) << "it ran to its end";

    voice.setLoop(true);
    voice.play();
    // Six times the clip's length, so a sound timed by its length alone would long be over.
    stepSeconds(3.0);
    EXPECT_TRUE(voice.isPlaying()) << "a loop plays until stopped";
    voice.stop();
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_TRUE(history()[1].stopped);
}

// A long headless run keeps no record, and its sounds still last their clips' lengths.
TEST_F(AudioSourceTest, WithoutRecordingSoundsStillLastTheirLength) {
    HeadlessMixer::get().setRecording(false);
    playOn(voice, "audio/questions/b");  // 0.5 s
    stepSeconds(0.45);
    EXPECT_TRUE(voice.isPlaying());
    voice.stop();
    EXPECT_FALSE(voice.isPlaying());
    // Turned back on before the history is read, because the mixer is shared and later tests
    // depend on its records.
    HeadlessMixer::get().setRecording(true);
    EXPECT_TRUE(history().empty());
}

// Clips played back to back: a routine that waits exactly a clip's length must find it over,
// also when the clock lands a hair short of the wake time (the routine still wakes then).
TEST_F(AudioSourceTest, ARoutineWaitingAClipsLengthFindsItFinished) {
    std::vector<bool> stillPlaying;
    // Source and list come in as parameters because a coroutine copies those into its own frame,
    // whereas captures would stay in the lambda object.
    auto sequence = [](AudioSource* source, std::vector<bool>* seen) -> Routine {
        for (const char* path : {"audio/questions/a", "audio/questions/b"}) {
            auto clip = AudioClips::load(path);
            source->setClip(clip);
            source->play();
            co_await WaitSeconds{clip->length()};
            // Asked straight after waking, before the next clip starts; a mixer that compared
            // times more strictly than the routine's wait would still say true here.
            seen->push_back(source->isPlaying());
        }
    };
    voice.startRoutine(sequence(&voice, &stillPlaying));
    // Leaves the clock at about 0.9999995, short of a's one second. The routine wakes all the
    // same, must find a over and starts b at once; the second step repeats this for b's half
    // second.
    world.step(1.0f - 5e-7f);
    world.step(0.5f - 5e-7f);
    EXPECT_EQ(stillPlaying, (std::vector<bool>{false, false}));
    ASSERT_EQ(history().size(), 2u);
    EXPECT_FALSE(history()[0].stopped) << "a was not cut off";
    EXPECT_NEAR(history()[1].startTime, 1.0, 1e-5);
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingTheObjectStopsItsSound) {
    // Both loop, so neither can run out by itself and a sound that ends was ended by its object.
    voice.setLoop(true);
    fx.setLoop(true);
    playOn(voice, "audio/questions/a");
    playOn(fx, "audio/fx/correct");

    // Must silence the source at once: the check follows without a step. The play after it is then
    // ignored and leaves no third record.
    voice.gameObject().setActive(false);
    EXPECT_FALSE(voice.isPlaying());
    voice.play();
    EXPECT_EQ(history().size(), 2u) << "an inactive source does not play";

    world.destroy(fx.gameObject());
    // Exactly one frame, in which the destruction has to reach the mixer.
    stepSeconds(kFrame);
    EXPECT_TRUE(history()[1].stopped);
    // Asks the mixer by the recorded id, because the fx reference is no longer usable once its
    // object is destroyed.
    EXPECT_FALSE(HeadlessMixer::get().isPlaying(history()[1].sourceId));
}

}  // namespace
