// Audio clips by resource path: length from the WAV header, caching, and the paths and files
// that give no clip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioClips.h"
#include "platform/core/Log.h"
#include "tests/platform/audio/TestWav.h"

using namespace engine;
using namespace audio_test;

namespace {

// Writes small WAV files into a temporary folder, makes that folder the clip root and checks what
// loading by path returns and logs. The root is static, so it is set before a test and cleared
// after it. Table cases get numbered paths of their own, so that a result remembered for one file
// cannot answer for another.
class AudioClipsTest : public ::testing::Test {
  protected:
    void SetUp() override { AudioClips::setRoot(dir.path().string()); }
    void TearDown() override { AudioClips::setRoot(""); }

    TempFolder dir;
};

// A file layout and the length it must give, which is frames divided by sample rate: 66150 / 44100
// = 1.5 s. Channels and sample size do not change it, so stereo must not come out twice as long.
struct LengthCase {
    const char* name;
    WavSpec spec;
    float seconds;
};

TEST_F(AudioClipsTest, LengthComesFromTheHeader) {
    const std::vector<LengthCase> cases = {
        {"mono 16-bit 22050 Hz", {11025, 22050, 1, 16, false}, 0.5f},
        {"stereo 16-bit 44100 Hz", {66150, 44100, 2, 16, false}, 1.5f},
        {"odd-sized chunk before the format", {22050, 22050, 1, 16, true}, 1.0f},
        {"8-bit mono", {8000, 16000, 1, 8, false}, 0.5f},
    };
    for (const auto& c : cases) {
        // The loop variable refers into the vector, so its address less the start is the case's
        // index, giving audio/len/0, audio/len/1 and so on.
        const std::string path = std::string("audio/len/") + std::to_string(&c - cases.data());
        writeFile(dir.path() / (path + ".wav"), wavBytes(c.spec));
        auto clip = AudioClips::load(path);
        ASSERT_NE(clip, nullptr) << c.name;
        EXPECT_FLOAT_EQ(clip->length(), c.seconds) << c.name;
        EXPECT_EQ(clip->path(), path);
    }
}

TEST_F(AudioClipsTest, AClipIsLoadedOnceAndShared) {
    writeClip(dir.path(), "audio/fx/correct", 0.25);
    auto a = AudioClips::load("audio/fx/correct");
    // With the file gone, the second load can succeed only from what the first one kept.
    std::filesystem::remove(dir.path() / "audio/fx/correct.wav");
    EXPECT_EQ(AudioClips::load("audio/fx/correct"), a);
    // Two failed loads would also compare equal, so the pointer itself has to be checked too.
    ASSERT_NE(a, nullptr);
}

TEST_F(AudioClipsTest, MissingClipIsAbsentWithOneLogLine) {
    LogCapture log;
    EXPECT_EQ(AudioClips::load("audio/numbers/99"), nullptr);
    // The repeat must return null again but add no line: a miss is remembered, so a clip asked for
    // often does not flood the log.
    EXPECT_EQ(AudioClips::load("audio/numbers/99"), nullptr);
    EXPECT_EQ(log.count("audio/numbers/99"), 1);
}

TEST_F(AudioClipsTest, DamagedFilesAreAbsentWithALogLine) {
    auto valid = wavBytes({});
    // Takes the bytes by value and returns the altered copy, so each case starts from the same
    // valid file. WAV numbers are little-endian: 0x7FFFFFFF is written as FF FF FF 7F.
    auto patch32 = [](std::vector<std::uint8_t> b, std::size_t at, std::uint32_t v) {
        for (int k = 0; k < 4; ++k) b[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
        return b;
    };
    auto patch16 = [](std::vector<std::uint8_t> b, std::size_t at, std::uint16_t v) {
        b[at] = static_cast<std::uint8_t>(v);
        b[at + 1] = static_cast<std::uint8_t>(v >> 8);
        return b;
    };
    // Offsets in the plain layout: fmt chunk at 12 (body at 20), data chunk header at 36.
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'}},
        {"cut inside the header", std::vector<std::uint8_t>(valid.begin(), valid.begin() + 30)},
        {"cut inside the data", std::vector<std::uint8_t>(valid.begin(), valid.end() - 100)},
        {"data size beyond the file", patch32(valid, 40, 0xFFFFFFF0u)},
        {"format size beyond the file", patch32(valid, 16, 0x7FFFFFFFu)},
        {"no format chunk", patch32(valid, 12, 0x20544D46u /* "FMT " */)},
        {"compressed format", patch16(valid, 20, 2)},
        {"zero channels", patch16(valid, 22, 0)},
        {"zero sample rate", patch32(valid, 24, 0)},
        {"zero block size", patch16(valid, 32, 0)},
        {"odd sample size", patch16(valid, 34, 12)},
    };
    for (const auto& [name, bytes] : cases) {
        const std::string path =
            std::string("audio/bad/") + std::to_string(&name - &cases[0].first);
        writeFile(dir.path() / (path + ".wav"), bytes);
        // A fresh capture per file, so the count below belongs to this path's load alone.
        LogCapture log;
        EXPECT_EQ(AudioClips::load(path), nullptr) << name;
        EXPECT_EQ(log.count(path), 1) << name;
    }
}

TEST_F(AudioClipsTest, PathsLeavingTheAssetsFolderAreRefused) {
    // A valid clip just outside the root, reachable by each path below if it were followed.
    TempFolder outer;
    AudioClips::setRoot((outer.path() / "assets").string());
    writeClip(outer.path() / "assets", "audio/ok", 0.1);
    writeClip(outer.path(), "secret", 0.1);
    // Shows that the new root works, so the nulls below come from the paths and not from a wrong
    // folder.
    ASSERT_NE(AudioClips::load("audio/ok"), nullptr);
    // The second path climbs out in two steps: the first .. returns to the root, the next leaves
    // it. The one with a zero byte needs its length of 10 given, as a plain C string would end
    // after the 8 characters of audio/ok and name the valid clip.
    const std::vector<std::string> refused = {"../secret", "audio/../../secret",
                                              (outer.path() / "secret").string(),
                                              std::string("audio/ok\0x", 10), ""};
    for (const auto& path : refused) {
        LogCapture log;
        EXPECT_EQ(AudioClips::load(path), nullptr) << path;
        // Counts the word refused rather than the path, so a clip that was looked for and not
        // found does not pass.
        EXPECT_EQ(log.count("refused"), 1) << path;
    }
}

}  // namespace
