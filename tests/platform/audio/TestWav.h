/*
 * Builds RIFF files byte by byte in memory, then saves them for tests to load. A WavSpec fixes the
 * format, wavBytes() lays out header and samples through the little-endian put helpers, and
 * writeFile() stores the result. writeClip() joins these steps for a clip given in seconds.
 */
#pragma once
// Small WAV files written by the audio tests.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/testkit/TempFolder.h"

namespace audio_test {

// Low byte first, as RIFF requires; bits above the lowest 16 are dropped.
inline void put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
inline void putTag(std::vector<std::uint8_t>& b, const char* tag) {
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<std::uint8_t>(tag[k]));
}

struct WavSpec {
    std::uint32_t frames = 11025;
    std::uint32_t rate = 22050;
    std::uint16_t channels = 1;
    std::uint16_t bits = 16;
    // An odd-sized chunk (with its pad byte) before the format chunk.
    bool extraChunk = false;
};

// A PCM WAV of a quiet square wave.
inline std::vector<std::uint8_t> wavBytes(const WavSpec& s) {
    // Bytes per frame over all channels: mono 16-bit gives 1 * 2 = 2, so the default 11025 frames
    // fill 22050 bytes.
    const std::uint32_t block = s.channels * (s.bits / 8u);
    const std::uint32_t dataSize = s.frames * block;
    std::vector<std::uint8_t> b;
    putTag(b, "RIFF");
    put32(b, 0);  // patched below
    putTag(b, "WAVE");
    if (s.extraChunk) {
        putTag(b, "LIST");
        // The size counts 5 bytes without the pad, yet 6 are written, so the next chunk starts at
        // an even offset.
        put32(b, 5);
        for (char c : {'I', 'N', 'F', 'O', 'x', '\0'}) {  // 5 bytes + pad
            b.push_back(static_cast<std::uint8_t>(c));
        }
    }
    putTag(b, "fmt ");
    put32(b, 16);
    put16(b, 1);
    put16(b, s.channels);
    put32(b, s.rate);
    put32(b, s.rate * block);
    put16(b, block);
    put16(b, s.bits);
    putTag(b, "data");
    put32(b, dataSize);
    for (std::uint32_t i = 0; i < dataSize; ++i) {
        b.push_back(static_cast<std::uint8_t>(((i / 64) % 2) ? 0x10 : 0xF0));
    }
    // The RIFF size leaves out the tag and the size field itself: 44 + 22050 - 8 = 22086 for the
    // default spec.
    const auto riff = static_cast<std::uint32_t>(b.size() - 8);
    for (int k = 0; k < 4; ++k) b[4 + k] = static_cast<std::uint8_t>(riff >> (8 * k));
    return b;
}

inline void writeFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// A 16-bit mono 22050 Hz clip of `seconds` at ROOT/PATH.wav.
inline void writeClip(const std::filesystem::path& root, const std::string& path, double seconds) {
    WavSpec s;
    // Adding 0.5 rounds to the nearest frame: 0.25 s is 5512.5 frames and becomes 5513.
    s.frames = static_cast<std::uint32_t>(seconds * s.rate + 0.5);
    writeFile(root / (path + ".wav"), wavBytes(s));
}

using testkit::TempFolder;

}  // namespace audio_test
