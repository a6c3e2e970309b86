// The content that the build makes into <build>/assets: a playable WAV for every voice line and
// sound recipe, every picture decodable at its drawn size, and the font.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSource = LG_SOURCE_DIR;
const fs::path kAssets = fs::path(LG_BINARY_DIR) / "assets";

// What readWav finds; the other fields count only when `valid` is true.
struct WavInfo {
    bool valid = false;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    double seconds = 0;
    int peak = 0;       // largest absolute sample value
    int fullScale = 0;  // samples at or next to full scale: the sound was clipped
    double rms = 0;     // root mean square level, 0 to 1
};

// The top byte is widened before the shift, as a value of 128 or more would otherwise reach the
// sign bit of an int. The bytes 22 56 00 00 (hex) give 0x5622, which is 22050.
std::uint32_t le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t le16(const unsigned char* p) {
    return std::uint16_t(p[0] | (p[1] << 8));
}

// Walks the file's chunks, taking the format from "fmt " and measuring the samples in "data".
// `valid` is set only once 16-bit samples have been measured, so a file of another kind or without
// samples' chunk comes back invalid.
WavInfo readWav(const fs::path& file) {
    WavInfo info;
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (data.size() < 12 || std::string(data.begin(), data.begin() + 4) != "RIFF" ||
        std::string(data.begin() + 8, data.begin() + 12) != "WAVE") {
        return info;
    }
    bool haveFormat = false;
    // A chunk is a four-byte id, a four-byte size and the body; the loop ends when no full header
    // is left.
    for (std::size_t at = 12; at + 8 <= data.size();) {
        const std::string id(data.begin() + at, data.begin() + at + 4);
        const std::size_t size = le32(&data[at + 4]);
        const std::size_t body = at + 8;
        // The loop condition keeps `body` within the data, so the subtraction cannot wrap. A chunk
        // that claims more bytes than remain ends the reading.
        if (size > data.size() - body) return info;
        if (id == "fmt " && size >= 16) {
            info.channels = le16(&data[body + 2]);
            info.rate = int(le32(&data[body + 4]));
            info.bits = le16(&data[body + 14]);
            haveFormat = true;
        } else if (id == "data" && haveFormat && info.bits == 16 && info.channels > 0) {
            const std::size_t samples = size / 2;
            double sum = 0;
            for (std::size_t i = 0; i < samples; ++i) {
                // The cast restores the sign, so 0xFFFF counts as -1. Holding the value in an int
                // lets -32768 be negated without overflow.
                const int v = std::int16_t(le16(&data[body + 2 * i]));
                const int magnitude = v < 0 ? -v : v;
                info.peak = std::max(info.peak, magnitude);
                info.fullScale += magnitude >= 32700;
                sum += double(v) * v;
            }
            info.rms = samples ? std::sqrt(sum / double(samples)) / 32768.0 : 0.0;
            // `samples` counts all channels together: 44100 samples in one channel at 22050 a
            // second last 2 seconds.
            info.seconds = double(samples) / info.channels / info.rate;
            info.valid = true;
        }
        // Chunks start at even offsets, so an odd size is followed by a padding byte: a body at 20
        // with size 5 puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    return info;
}

std::vector<std::string> voicePaths() {
    std::vector<std::string> paths;
    std::ifstream in(kSource / "assets" / "voice" / "voices.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        // The path is the text before the first tab; without a tab, find gives npos and the whole
        // line is taken.
        paths.push_back(line.substr(0, line.find('\t')));
    }
    return paths;
}

// Paths come back relative to `folder`, so the same path can be looked up under the built assets.
std::vector<fs::path> filesBelow(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        if (e.is_regular_file() && e.path().extension() == extension) {
            files.push_back(fs::relative(e.path(), folder));
        }
    }
    return files;
}

// A failed ASSERT here leaves only this helper, so the caller's loop still goes on to the next
// sound.
void expectGameSound(const std::string& path, double minSeconds, double maxSeconds) {
    SCOPED_TRACE(path);
    const auto info = readWav(kAssets / (path + ".wav"));
    ASSERT_TRUE(info.valid) << "missing or unreadable " << path << ".wav";
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.rate, 22050);
    EXPECT_EQ(info.bits, 16);
    EXPECT_GE(info.seconds, minSeconds);
    EXPECT_LE(info.seconds, maxSeconds);
    EXPECT_GT(info.peak, 1000) << "silent";
    EXPECT_GT(info.rms, 0.01) << "too quiet to hear beside the other sounds";
    EXPECT_EQ(info.fullScale, 0) << "clipped: samples at full scale";
    // And SDL, which plays it, decodes it.
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    const std::string file = (kAssets / (path + ".wav")).string();
    ASSERT_NE(SDL_LoadWAV(file.c_str(), &spec, &buffer, &bytes), nullptr) << SDL_GetError();
    EXPECT_GT(bytes, 0u);
    SDL_FreeWAV(buffer);
}

TEST(GeneratedAssets, EveryVoiceLineIsASpokenClip) {
    const auto paths = voicePaths();
    ASSERT_FALSE(paths.empty());
    for (const auto& path : paths) expectGameSound(path, 0.2, 6.0);
}

TEST(GeneratedAssets, EverySoundRecipeMadeItsSound) {
    const auto recipes = filesBelow(kSource / "assets" / "sounds", ".sh");
    ASSERT_FALSE(recipes.empty());
    for (const auto& recipe : recipes) {
        auto path = recipe;
        // Dropping the extension gives the sound's path: audio/music/loop.sh becomes
        // audio/music/loop, and the helper adds ".wav".
        path.replace_extension();
        if (path == "audio/music/loop") {
            expectGameSound(path.string(), 20.0, 40.0);
        } else {
            expectGameSound(path.string(), 0.03, 2.0);
        }
    }
}

TEST(GeneratedAssets, EveryPictureDecodesAtItsDrawnSize) {
    const auto pictures = filesBelow(kSource / "assets" / "pictures", ".svg");
    // Guards against a nearly empty list, with which the loop would pass while checking little.
    ASSERT_GT(pictures.size(), 100u);
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.string());
        auto built = kAssets / "pictures" / picture;
        built.replace_extension(".png");
        SDL_Surface* surface = IMG_Load(built.string().c_str());
        ASSERT_NE(surface, nullptr) << IMG_GetError();
        EXPECT_GE(surface->w, 16);
        EXPECT_GE(surface->h, 16);
        EXPECT_LE(surface->w, 1024);
        EXPECT_LE(surface->h, 768);
        // Something is drawn: at least one in twenty pixels is not fully transparent.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        ASSERT_NE(rgba, nullptr);
        long drawn = 0;
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
            // In RGBA32 the bytes lie in memory as red, green, blue, alpha on every platform, so
            // alpha is at offset 3.
            for (int x = 0; x < rgba->w; ++x) drawn += row[4 * x + 3] > 0;
        }
        // Multiplying avoids rounding: a 64 by 64 picture has 4096 pixels, so 205 drawn ones pass
        // (4100) and 204 do not (4080).
        EXPECT_GT(drawn * 20, long(rgba->w) * rgba->h);
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(surface);
    }
}

TEST(GeneratedAssets, TheFontRendersText) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    TTF_Font* font = TTF_OpenFont((kAssets / "fonts" / "game.ttf").string().c_str(), 32);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    int w = 0, h = 0;
    EXPECT_EQ(TTF_SizeUTF8(font, "What is the missing number?", &w, &h), 0);
    EXPECT_GT(w, 200);
    EXPECT_GT(h, 20);
    // The font has to be closed while the library is still running, so this comes before TTF_Quit.
    TTF_CloseFont(font);
    TTF_Quit();
}

}  // namespace
