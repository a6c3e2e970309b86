/*
 * Walks the chunks of a WAV file held in memory until it has both the format and the data chunk,
 * then checks the format fields and derives the number of frames. The small readers at the top do
 * no bounds checks, so parse() has to establish the size before each use. No sample is looked at;
 * only the length of the data chunk counts.
 */
#include "platform/audio/WavFormat.h"

#include <array>
#include <cstring>

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::size_t kFmtMinSize = 16;
constexpr std::size_t kFmtExtensibleSize = 40;

// Low byte first, as RIFF stores it: bytes 0x44 0xAC give 0xAC44, which is 44100. The caller
// guarantees that at + 1 is inside the span.
std::uint16_t u16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t u32(std::span<const std::uint8_t> b, std::size_t at) {
    // Each byte is widened to unsigned before the shift; as a promoted int, a top byte of 0x80 or
    // more would be shifted into the sign bit.
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

bool tagIs(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

// The PCM sub-format GUID of the extensible header: 00000001-0000-0010-8000-00aa00389b71.
bool isPcmSubFormat(std::span<const std::uint8_t> fmt) {
    static constexpr std::array<std::uint8_t, 16> kPcmGuid = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
                                                              0x10, 0x00, 0x80, 0x00, 0x00, 0xAA,
                                                              0x00, 0x38, 0x9B, 0x71};
    // Reads bytes 24 to 39, so the caller must first know that the chunk has at least 40 bytes.
    return std::memcmp(fmt.data() + 24, kPcmGuid.data(), kPcmGuid.size()) == 0;
}

}  // namespace

std::optional<WavFormat> WavFormat::parse(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() < 12 || !tagIs(bytes, 0, "RIFF") || !tagIs(bytes, 8, "WAVE")) {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }

    std::optional<std::span<const std::uint8_t>> fmt;
    // Optional, so that a data chunk of size 0, which is accepted as a sound of no frames, differs
    // from having no data chunk.
    std::optional<std::uint64_t> dataSize;
    std::size_t at = 12;
    // The first condition leaves room for a tag and a size. Once both chunks are found the walk
    // ends, so whatever follows them is not checked.
    while (at + 8 <= bytes.size() && !(fmt && dataSize)) {
        const std::uint32_t size = u32(bytes, at + 4);
        const std::size_t body = at + 8;
        // The loop condition ensures body is at most bytes.size(), so the subtraction cannot wrap,
        // whereas body + size could where size_t has 32 bits.
        if (size > bytes.size() - body) {
            error = "chunk runs past the end of the file";
            return std::nullopt;
        }
        if (tagIs(bytes, at, "fmt ")) {
            fmt = bytes.subspan(body, size);
        } else if (tagIs(bytes, at, "data")) {
            dataSize = size;
        }
        // Chunks are padded to an even size; the pad byte may be missing after the last one.
        at = body + size + (size & 1u);
    }
    if (!fmt) {
        error = "no format chunk";
        return std::nullopt;
    }
    if (!dataSize) {
        error = "no data chunk";
        return std::nullopt;
    }
    if (fmt->size() < kFmtMinSize) {
        error = "format chunk too short";
        return std::nullopt;
    }

    const std::uint16_t tag = u16(*fmt, 0);
    const std::uint16_t channels = u16(*fmt, 2);
    const std::uint32_t rate = u32(*fmt, 4);
    const std::uint16_t blockAlign = u16(*fmt, 12);
    const std::uint16_t bits = u16(*fmt, 14);
    // The size test stands before isPcmSubFormat() because that call reads up to byte 40
    // unchecked.
    const bool pcm =
        tag == kFormatPcm ||
        (tag == kFormatExtensible && fmt->size() >= kFmtExtensibleSize && isPcmSubFormat(*fmt));
    if (!pcm) {
        error = "not integer PCM";
        return std::nullopt;
    }
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32) {
        error = "unsupported sample size";
        return std::nullopt;
    }
    if (channels < 1 || channels > 8) {
        error = "unsupported channel count";
        return std::nullopt;
    }
    if (rate < 1000 || rate > 384000) {
        error = "unsupported sample rate";
        return std::nullopt;
    }
    // For 16-bit stereo this expects 2 * 2 = 4. With the ranges checked above it also ensures that
    // blockAlign is not zero, which the division below relies on.
    if (blockAlign != channels * (bits / 8)) {
        error = "inconsistent block size";
        return std::nullopt;
    }

    WavFormat f;
    f.channels = channels;
    f.sampleRate = static_cast<int>(rate);
    f.bitsPerSample = bits;
    // With a block of 4 bytes, 1002 bytes of data give 250 frames and the last 2 bytes are
    // dropped.
    f.frames = *dataSize / blockAlign;  // a partial last frame is not sound
    return f;
}

}  // namespace engine
