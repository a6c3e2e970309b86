// The music service and its "music" preference, the button sound and the effect channel.
#include <gtest/gtest.h>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/storage/Preferences.h"
#include "shell/AudioFx.h"
#include "shell/AudioManager.h"
#include "shell/MusicManager.h"
#include "tests/shell/ShellFixture.h"

using namespace shell;

namespace {

// Checks the music service, the button sound and the effect channel through the recording mixer.
// The tests build the objects they need, then step the world so that these start before any state
// is read. For the music, three things have to agree: musicStatus, whether the source is playing,
// and the "music" preference, where 1 means on and 2 means off.
class SoundServicesTest : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        addClip("audio/music/loop", 5.0f);
        addClip("audio/fx/button", 0.2f);
    }

    // Clip and loop flag are set before the manager is added, and all of it within one batch, so
    // the source is complete when the manager starts. The returned reference is of no use for a
    // second manager, which removes itself.
    MusicManager& makeMusic() {
        engine::World::BuildBatch batch(tw.world());
        auto& o = tw.create("MusicManager");
        auto& source = o.addComponent<engine::AudioSource>();
        source.setClip(engine::AudioClips::load("audio/music/loop"));
        source.setLoop(true);
        return o.addComponent<MusicManager>();
    }

    int musicPlays() const {
        int n = 0;
        // Counts starts, each match adding one. A restart raises the number but a stop does not,
        // so "still playing" needs a check of its own.
        for (const auto& r : engine::HeadlessMixer::get().history())
            n += r.source == "MusicManager";
        return n;
    }
};

TEST_F(SoundServicesTest, MusicFollowsTheStoredPreferenceAndStoresItAtQuit) {
    struct Case {
        std::optional<int> stored;
        bool status;
        bool playing;
        int storedAfterStart;
        int storedAtQuit;
    };
    // With nothing stored the music counts as on and 1 is written at start. At quit the value
    // comes from musicStatus, so 7 survives the start and turns into 2 only at quit.
    const Case cases[] = {
        {std::nullopt, true, true, 1, 1},
        {1, true, true, 1, 1},
        {2, false, false, 2, 2},
        {7, false, false, 7, 2},  // an unknown value changes nothing; status keeps false
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "none");
        // The store outlives a round; without this the "none" case could find a value left from
        // before.
        engine::Preferences::deleteAll();
        if (c.stored) engine::Preferences::setInt("music", *c.stored);
        MusicManager& music = makeMusic();
        tw.step();
        EXPECT_EQ(music.musicStatus, c.status);
        EXPECT_EQ(music.gameObject().getComponent<engine::AudioSource>()->isPlaying(), c.playing);
        EXPECT_EQ(engine::Preferences::getInt("music"), c.storedAfterStart);
        // The log line carries the value as it was read, 0 for none, even though the store holds 1
        // by then.
        EXPECT_TRUE(tw.log().contains("music " + std::to_string(c.stored.value_or(0))));
        // The manager writes the preference at quit, so it has to be alive here and is destroyed
        // only afterwards.
        tw.world().quit();
        EXPECT_EQ(engine::Preferences::getInt("music"), c.storedAtQuit);
        // Gone before the next round, or the next makeMusic() would build a second manager, which
        // would remove itself.
        tw.world().destroy(music.gameObject());
        tw.step();
    }
}

TEST_F(SoundServicesTest, SwitchingMusicStoresTheSettingAtOnce) {
    MusicManager& music = makeMusic();
    tw.step();
    auto* source = music.gameObject().getComponent<engine::AudioSource>();
    music.setMusicOn(false);
    EXPECT_FALSE(music.musicStatus);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(engine::Preferences::getInt("music"), 2);
    music.setMusicOn(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(engine::Preferences::getInt("music"), 1);
}

TEST_F(SoundServicesTest, ASecondMusicObjectRemovesItselfAndTheMusicPlaysOn) {
    MusicManager& first = makeMusic();
    tw.step();
    ASSERT_EQ(musicPlays(), 1);
    // The result is dropped on purpose: this object is gone after the next step.
    makeMusic();
    tw.step();
    EXPECT_EQ(MusicManager::Instance(), &first);
    EXPECT_EQ(tw.world().findObjectsOfType<MusicManager>().size(), 1u);
    EXPECT_EQ(musicPlays(), 1) << "neither restarted nor stopped";
    EXPECT_TRUE(first.gameObject().getComponent<engine::AudioSource>()->isPlaying());
}

TEST_F(SoundServicesTest, ButtonSoundRestartsItsClip) {
    {
        engine::World::BuildBatch batch(tw.world());
        auto& o = tw.create("AudioManager");
        o.addComponent<engine::AudioSource>().setClip(engine::AudioClips::load("audio/fx/button"));
        o.addComponent<AudioManager>();
    }
    tw.step();
    EXPECT_TRUE(tw.log().contains("AudioManager Started"));
    EXPECT_TRUE(AudioManager::playPopButton());
    // No time passes between the two calls, so the second comes while the 0.2 s clip has only
    // begun, and it must still start the clip afresh.
    EXPECT_TRUE(AudioManager::playPopButton());
    EXPECT_EQ(engine::HeadlessMixer::get().clipsPlayedOn("AudioManager"),
              (std::vector<std::string>{"audio/fx/button", "audio/fx/button"}));
}

TEST_F(SoundServicesTest, AWrongSoundCutsOffTheCorrectSound) {
    addFeedbackClips();
    buildScene();
    tw.step();
    ASSERT_TRUE(AudioFx::playCorrectAudio());
    // Only 0.1 s of the 0.4 s clip has played, so the stopped flag below means it was cut off, not
    // that it ran out.
    tw.stepSeconds(0.1);
    ASSERT_TRUE(AudioFx::playWrongAudio());
    const auto& history = engine::HeadlessMixer::get().history();
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].clip, "audio/fx/correct");
    EXPECT_TRUE(history[0].stopped);
    EXPECT_EQ(history[1].clip, "audio/fx/mini-wrong");
}

}  // namespace
