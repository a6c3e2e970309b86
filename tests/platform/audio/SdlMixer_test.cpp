// The SDL sound backend on SDL's dummy and disk drivers, and the fallback when no device opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/headless/HeadlessMixer.h"
#include "platform/audio/sdl/SdlMixer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "tests/platform/audio/TestWav.h"

using namespace engine;
using namespace audio_test;

namespace {

// Sets an environment variable for the scope, then restores the old value.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_.empty()) {
            ::unsetenv(name_);
        } else {
            ::setenv(name_, old_.c_str(), 1);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    std::string old_;
};

class SdlMixerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        writeClip(dir.path(), "audio/music/loop", 2.0);
        writeClip(dir.path(), "audio/fx/correct", 0.3);
        AudioClips::setRoot(dir.path().string());
    }
    void TearDown() override {
        Audio::useHeadless();
        AudioClips::setRoot("");
    }

    TempFolder dir;
};

TEST_F(SdlMixerTest, PlaysAndStopsOnTheDummyDriver) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    LogCapture log;
    if (!Audio::useSdl()) GTEST_SKIP() << "no sound device: " << log.lines().back();
    ASSERT_TRUE(Audio::usingSdl());
    HeadlessMixer::get().clearHistory();

    World world;
    auto& music = world.createObject("MusicManager").addComponent<AudioSource>();
    auto& fx = world.createObject("fx").addComponent<AudioSource>();
    music.setClip(AudioClips::load("audio/music/loop"));
    music.setLoop(true);
    music.setVolume(0.5f);
    music.play();
    fx.setClip(AudioClips::load("audio/fx/correct"));
    fx.play();
    EXPECT_TRUE(music.isPlaying()) << "a loop plays until stopped";
    music.setMute(true);
    EXPECT_TRUE(music.isPlaying()) << "muted is still playing";
    music.stop();
    EXPECT_FALSE(music.isPlaying());
    music.play();
    EXPECT_TRUE(music.isPlaying());

    world.destroy(music.gameObject());
    world.step(0.01f);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    EXPECT_TRUE(HeadlessMixer::get().history().empty()) << "the device mixer was in use";
}

// A 16-bit mono 22050 Hz sine of `hz` at 90 % of full scale: as loud as a normalised clip.
void writeLoudClip(const std::filesystem::path& root, const std::string& path, double hz,
                   std::uint32_t frames = 22050) {
    WavSpec spec;
    spec.frames = frames;
    auto bytes = wavBytes(spec);
    const std::size_t data = bytes.size() - spec.frames * 2;
    for (std::uint32_t i = 0; i < spec.frames; ++i) {
        const auto v = static_cast<std::int16_t>(29490.0 * std::sin(2.0 * M_PI * hz * i / 22050));
        bytes[data + 2 * i] = static_cast<std::uint8_t>(v & 0xFF);
        bytes[data + 2 * i + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
    }
    writeFile(root / (path + ".wav"), bytes);
}

TEST_F(SdlMixerTest, OverlappingLoudClipsDoNotClipAtTheDevice) {
    // SDL's disk driver writes what would go to the speakers into a file, in the mix format.
    const auto out = dir.path() / "device.raw";
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", out.string().c_str());
    ScopedEnv delay("SDL_DISKAUDIODELAY", "5");
    const char* paths[] = {"audio/voice", "audio/fx/pop", "audio/fx/button", "audio/music"};
    double hz = 220;
    for (const char* path : paths) writeLoudClip(dir.path(), path, hz *= 1.5);
    // The music is a long loop, streamed: the limiter takes it in as well.
    writeLoudClip(dir.path(), "audio/music", hz, 12 * 22050);
    LogCapture log;
    if (!Audio::useSdl()) GTEST_SKIP() << "no disk sound driver: " << log.lines().back();

    World world;
    std::vector<AudioSource*> sources;
    for (const char* path : paths) {
        auto& source = world.createObject(path).addComponent<AudioSource>();
        source.setClip(AudioClips::load(path));
        source.setLoop(std::string(path) == "audio/music");
        source.play();
        sources.push_back(&source);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    Audio::useHeadless();  // closes the device and the file

    std::ifstream in(out, std::ios::binary);
    std::vector<float> samples;
    float v = 0;
    while (in.read(reinterpret_cast<char*>(&v), sizeof v)) samples.push_back(v);
    ASSERT_GT(samples.size(), 8000u) << "the device wrote too little to judge";
    float peak = 0;
    int fullScale = 0;
    for (float s : samples) {
        peak = std::max(peak, std::fabs(s));
        fullScale += std::fabs(s) >= 0.999f;
    }
    EXPECT_EQ(fullScale, 0) << "four loud clips at once must not reach full scale";
    EXPECT_GT(peak, 0.5f) << "the overlap is still heard at a good level";
}

TEST_F(SdlMixerTest, NoDeviceFallsBackToHeadlessWithALogLine) {
    Audio::useHeadless();
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    LogCapture log;
    EXPECT_FALSE(Audio::useSdl());
    EXPECT_FALSE(Audio::usingSdl());
    EXPECT_EQ(&Audio::mixer(), &HeadlessMixer::get());
    EXPECT_EQ(log.count("sound device could not be opened"), 1);
}

}  // namespace

namespace {

// Decoded clips stay within a few MiB however many different clips a long session plays; the
// one sounding is never freed under it, and a freed clip plays again when asked.
TEST_F(SdlMixerTest, DecodedClipsStayWithinTheirBudget) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    LogCapture log;
    if (!Audio::useSdl()) GTEST_SKIP() << "no sound device: " << log.lines().back();
    auto* mixer = dynamic_cast<SdlMixer*>(&Audio::mixer());
    ASSERT_NE(mixer, nullptr);

    constexpr int kClips = 24;
    for (int i = 0; i < kClips; ++i) {
        writeClip(dir.path(), "audio/questions/q" + std::to_string(i), 5.0);
    }
    World world;
    auto& music = world.createObject("MusicManager").addComponent<AudioSource>();
    music.setClip(AudioClips::load("audio/music/loop"));
    music.setLoop(true);
    music.play();
    auto& voice = world.createObject("QuestionAudio").addComponent<AudioSource>();
    std::size_t largest = 0;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < kClips; ++i) {
            voice.setClip(AudioClips::load("audio/questions/q" + std::to_string(i)));
            voice.play();
            EXPECT_TRUE(voice.isPlaying()) << i;
            largest = std::max(largest, mixer->decodedBytes());
        }
    }
    // Held at most: the idle budget, the clip sounding, the loop and the clip just asked for.
    constexpr std::size_t kClipBytes = 5 * 22050 * 2;  // five seconds as the device holds them
    EXPECT_GT(largest, SdlMixer::kIdleChunkBudgetBytes) << "the clips are large enough to matter";
    EXPECT_LE(largest, SdlMixer::kIdleChunkBudgetBytes + 3 * kClipBytes);
    EXPECT_TRUE(music.isPlaying()) << "the sounding loop was kept";
    EXPECT_EQ(log.count("could not be decoded"), 0);
}

}  // namespace

namespace {

// What the game plays before the device opens (the first frame is drawn first) is heard once it
// opens, from its beginning.
TEST_F(SdlMixerTest, APlayBeforeTheDeviceOpensSoundsOnceItOpens) {
    const auto out = dir.path() / "device.raw";
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", out.string().c_str());
    ScopedEnv delay("SDL_DISKAUDIODELAY", "5");
    writeLoudClip(dir.path(), "audio/music/first", 440, 4 * 22050);
    Audio::prepareSdl();
    ASSERT_TRUE(Audio::usingSdl());
    World world;
    auto& music = world.createObject("MusicManager").addComponent<AudioSource>();
    music.setClip(AudioClips::load("audio/music/first"));
    music.setLoop(true);
    music.play();
    EXPECT_TRUE(music.isPlaying()) << "playing, though nothing sounds yet";
    LogCapture log;
    if (!Audio::openSdlDevice()) GTEST_SKIP() << "no disk sound driver: " << log.lines().back();
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_TRUE(music.isPlaying());
    Audio::useHeadless();

    std::ifstream in(out, std::ios::binary);
    float v = 0;
    float peak = 0;
    while (in.read(reinterpret_cast<char*>(&v), sizeof v)) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.3f) << "the loop played before the device opened is heard";
}

}  // namespace
