#pragma once
// The mixer that sounds: SDL2_mixer, one mixer channel per audio source, one decoded chunk per
// clip file. Decoded clips not sounding are kept while they fit a MiB; past that the ones played
// longest ago are freed (and decoded again when played again). Made by Audio::useSdl().
// The channels are mixed in floats and the sum goes through a PeakLimiter, so overlapping
// sounds never clip.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Mixer.h"

struct Mix_Chunk;

namespace engine {

class PeakLimiter;

class SdlMixer : public Mixer {
  public:
    // Decoded clips kept for playing again besides those sounding (decoding a voice clip again
    // takes well under a millisecond; the music loop alone is about 2.5 MiB).
    static constexpr std::size_t kIdleChunkBudgetBytes = 1u << 20;

    // Opens the sound device; null, with `error` set, when it cannot.
    static std::unique_ptr<SdlMixer> open(std::string& error);
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    void play(AudioSourceId source, const std::string& sourceName, const AudioClip& clip, bool loop,
              float volume) override;
    void stop(AudioSourceId source) override;
    bool isPlaying(AudioSourceId source) const override;
    void setVolume(AudioSourceId source, float volume) override;
    void release(AudioSourceId source) override;

    // The bytes of the decoded clips held now.
    std::size_t decodedBytes() const { return chunkBytes_; }

  private:
    SdlMixer() = default;
    // The channel of the source, taking a free one (and growing the mixer) on first use; -1 when
    // none can be had.
    int channelFor(AudioSourceId source);
    Mix_Chunk* chunkFor(const AudioClip& clip);
    // Frees decoded clips, oldest use first, that no channel is playing, until the rest fit.
    void trimChunks();

    struct Decoded {
        Mix_Chunk* chunk = nullptr;  // null for a file SDL could not decode
        std::uint64_t lastUse = 0;
    };

    std::map<AudioSourceId, int> channels_;
    std::vector<bool> channelUsed_;
    std::map<std::string, Decoded> chunks_;  // by file
    std::size_t chunkBytes_ = 0;
    std::uint64_t uses_ = 0;
    std::unique_ptr<PeakLimiter> limiter_;  // used by SDL's audio thread while the device is open
};

}  // namespace engine
