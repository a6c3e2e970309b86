#pragma once
// Keeps the sum of everything that sounds at once below full scale. The mixer adds its sources
// as floats without clamping; the limiter runs on each mixed block before it goes to the device.
//
// Every sample is first scaled by a fixed mix gain, the headroom that lets voice, effects and
// music overlap without limiting in most moments. When a block would still rise above the
// ceiling, the gain drops at once (within a few milliseconds at the block's start) to what keeps
// the block's peak on the ceiling, and comes back smoothly over the release time. No sample
// leaves above the ceiling.
#include <cstddef>

namespace engine {

class PeakLimiter {
  public:
    static constexpr float kDefaultMixGain = 0.6f;    // about -4.4 dB
    static constexpr float kDefaultCeiling = 0.891f;  // -1 dBFS
    static constexpr float kDefaultReleaseSeconds = 0.25f;

    explicit PeakLimiter(int sampleRate, float mixGain = kDefaultMixGain,
                         float ceiling = kDefaultCeiling,
                         float releaseSeconds = kDefaultReleaseSeconds);

    // Limits `frames` frames of `channels` interleaved samples in place.
    void process(float* samples, std::size_t frames, int channels);

    // The limiting gain in use after the last block (1 when nothing is being held down).
    float gain() const { return gain_; }

  private:
    int sampleRate_;
    float mixGain_;
    float ceiling_;
    float releaseSeconds_;
    float gain_ = 1.0f;
};

}  // namespace engine
