#include "platform/audio/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Frames over which a drop of the gain is spread (about 1.5 ms at 44.1 kHz), so it does not click.
constexpr std::size_t kAttackFrames = 64;

}  // namespace

PeakLimiter::PeakLimiter(int sampleRate, float mixGain, float ceiling, float releaseSeconds)
    : sampleRate_(std::max(sampleRate, 1)),
      mixGain_(mixGain),
      ceiling_(ceiling),
      releaseSeconds_(std::max(releaseSeconds, 0.001f)) {}

void PeakLimiter::process(float* samples, std::size_t frames, int channels) {
    if (!samples || frames == 0 || channels <= 0) return;
    const std::size_t count = frames * static_cast<std::size_t>(channels);
    float peak = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        float v = samples[i];
        if (!std::isfinite(v)) v = 0.0f;
        v *= mixGain_;
        samples[i] = v;
        peak = std::max(peak, std::fabs(v));
    }

    // The gain recovers towards 1 over the release time, but never above what this block allows.
    const float blockSeconds = static_cast<float>(frames) / static_cast<float>(sampleRate_);
    const float recovery = 1.0f - std::exp(-blockSeconds / releaseSeconds_);
    float target = gain_ + (1.0f - gain_) * recovery;
    if (peak * target > ceiling_) target = ceiling_ / peak;

    const float start = gain_;
    // Rising gain ramps over the whole block; a drop over the first few frames.
    const std::size_t ramp = target < start ? std::min(frames, kAttackFrames) : frames;
    for (std::size_t f = 0; f < frames; ++f) {
        const float t = f + 1 >= ramp ? 1.0f : static_cast<float>(f + 1) / static_cast<float>(ramp);
        const float g = start + (target - start) * t;
        float* frame = samples + f * static_cast<std::size_t>(channels);
        for (int c = 0; c < channels; ++c) {
            // During a drop the first frames may still be above the ceiling: those are held on it.
            frame[c] = std::clamp(frame[c] * g, -ceiling_, ceiling_);
        }
    }
    gain_ = target;
}

}  // namespace engine
