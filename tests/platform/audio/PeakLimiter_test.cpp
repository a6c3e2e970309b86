// The limiter after the mix: quiet sound passes with only the mix gain, overlapping loud sound
// never leaves above the ceiling, and the gain comes back once the loud part is over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/audio/PeakLimiter.h"

using engine::PeakLimiter;

namespace {

constexpr int kRate = 44100;
constexpr std::size_t kBlock = 1024;

// A stereo block of a sine of `amplitude`, continuing from frame `start`.
std::vector<float> sine(float amplitude, std::size_t start = 0, float hz = 440.0f) {
    std::vector<float> b(kBlock * 2);
    for (std::size_t f = 0; f < kBlock; ++f) {
        const float v = amplitude * std::sin(2.0f * 3.14159265f * hz * float(start + f) / kRate);
        b[2 * f] = v;
        b[2 * f + 1] = v;
    }
    return b;
}

float peakOf(const std::vector<float>& b) {
    float p = 0;
    for (float v : b) p = std::max(p, std::fabs(v));
    return p;
}

TEST(PeakLimiter, QuietSoundOnlyTakesTheMixGain) {
    PeakLimiter limiter(kRate);
    auto block = sine(0.5f);
    const auto before = block;
    limiter.process(block.data(), kBlock, 2);
    for (std::size_t i = 0; i < block.size(); ++i) {
        ASSERT_FLOAT_EQ(block[i], before[i] * PeakLimiter::kDefaultMixGain) << "sample " << i;
    }
    EXPECT_FLOAT_EQ(limiter.gain(), 1.0f);
}

TEST(PeakLimiter, OverlappingLoudSoundsStayBelowTheCeiling) {
    // Voice, effect, button and music at full level on top of each other, and worse.
    for (float sum : {1.2f, 2.6f, 4.0f, 40.0f}) {
        SCOPED_TRACE(sum);
        PeakLimiter limiter(kRate);
        float worst = 0;
        for (std::size_t n = 0; n < 40; ++n) {
            auto block = sine(sum, n * kBlock);
            limiter.process(block.data(), kBlock, 2);
            worst = std::max(worst, peakOf(block));
        }
        EXPECT_LE(worst, PeakLimiter::kDefaultCeiling);
        // Held down, the sound is still there at about the ceiling, not squashed to nothing.
        EXPECT_GT(worst, 0.8f * PeakLimiter::kDefaultCeiling);
    }
}

TEST(PeakLimiter, TheGainComesBackSmoothlyAfterALoudMoment) {
    PeakLimiter limiter(kRate);
    auto loud = sine(3.0f);
    limiter.process(loud.data(), kBlock, 2);
    const float held = limiter.gain();
    EXPECT_LT(held, 0.6f);

    float previous = held;
    std::size_t blocks = 0;
    while (limiter.gain() < 0.99f && blocks < 200) {
        auto quiet = sine(0.3f, (++blocks) * kBlock);
        limiter.process(quiet.data(), kBlock, 2);
        EXPECT_GE(limiter.gain(), previous);
        EXPECT_LT(limiter.gain() - previous, 0.2f) << "no jump back to full level";
        previous = limiter.gain();
    }
    // Back to full level in about a second (blocks of 23 ms), not at once and not never.
    EXPECT_GE(blocks, 10u);
    EXPECT_LE(blocks, 65u);
}

TEST(PeakLimiter, BadSamplesBecomeSilenceNotNoise) {
    PeakLimiter limiter(kRate);
    std::vector<float> block(kBlock * 2, 0.1f);
    block[10] = std::numeric_limits<float>::quiet_NaN();
    block[11] = std::numeric_limits<float>::infinity();
    limiter.process(block.data(), kBlock, 2);
    EXPECT_EQ(block[10], 0.0f);
    EXPECT_EQ(block[11], 0.0f);
    EXPECT_FLOAT_EQ(limiter.gain(), 1.0f) << "one bad sample does not hold the gain down";
}

}  // namespace
