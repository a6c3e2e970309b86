#pragma once
// Reads the header of a PCM WAV file: sample format, rate and the length of the sound, so that a
// clip knows how long it lasts in every backend, including the one that plays nothing.
//
// The reader is strict and bounds-checked: every chunk must lie inside the bytes given, the
// format must be integer PCM (plain or in the extensible wrapper) and self-consistent. Anything
// else is refused with a short reason, never read past the end.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

struct WavFormat {
    int channels = 0;
    int sampleRate = 0;     // frames per second
    int bitsPerSample = 0;  // 8, 16, 24 or 32
    std::uint64_t frames = 0;

    // Seconds of sound.
    double seconds() const {
        return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0;
    }

    // The format of a whole WAV file held in `bytes`; nullopt with `error` set when the file is
    // not a WAV this game can play.
    static std::optional<WavFormat> parse(std::span<const std::uint8_t> bytes, std::string& error);
};

}  // namespace engine
