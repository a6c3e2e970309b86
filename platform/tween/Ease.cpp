/*
 * Maps a curve name, as written in tween data, to a plain function that turns linear progress into
 * eased progress. The curves sit in one constant table that find() searches and names() lists, so
 * a new curve needs a function and a row there. The functions keep no state, and the in-out curves
 * pass through 0.5 at half time.
 */
#include "platform/tween/Ease.h"

#include <array>
#include <cmath>

#include "platform/tween/TweenArgs.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
// Overshoot of the back curves (about 10 % past the end).
constexpr float kBack = 1.70158f;

float linear(float t) {
    return t;
}

// Rushes past the end and settles back in damped swings.
float spring(float t) {
    // The factor (1 - t) is 0 at t = 1, so the end is exactly 1 whatever rounding leaves in the
    // cosine. At t = 0 all three factors are 1, which gives 0.
    return 1.0f - std::cos(t * kPi * 2.5f) * std::exp(-4.0f * t) * (1.0f - t);
}

float inQuad(float t) {
    return t * t;
}
float outQuad(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}
float inOutQuad(float t) {
    // Both branches give 0.5 at t = 0.5 (2 x 0.25 and 1 - 1 / 2), so the curve has no jump there.
    return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
}

float inCubic(float t) {
    return t * t * t;
}
float outCubic(float t) {
    return 1.0f - std::pow(1.0f - t, 3.0f);
}
float inOutCubic(float t) {
    return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
}

float inQuart(float t) {
    return t * t * t * t;
}
float outQuart(float t) {
    return 1.0f - std::pow(1.0f - t, 4.0f);
}
float inOutQuart(float t) {
    return t < 0.5f ? 8.0f * std::pow(t, 4.0f) : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
}

float inQuint(float t) {
    return std::pow(t, 5.0f);
}
float outQuint(float t) {
    return 1.0f - std::pow(1.0f - t, 5.0f);
}
float inOutQuint(float t) {
    return t < 0.5f ? 16.0f * std::pow(t, 5.0f) : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) / 2.0f;
}

float inSine(float t) {
    // The cosine of the rounded kPi / 2 is not quite 0, so the end is returned as a plain 1.
    return t >= 1.0f ? 1.0f : 1.0f - std::cos(t * kPi / 2.0f);
}
float outSine(float t) {
    return t >= 1.0f ? 1.0f : std::sin(t * kPi / 2.0f);
}
float inOutSine(float t) {
    return t >= 1.0f ? 1.0f : -(std::cos(kPi * t) - 1.0f) / 2.0f;
}

float inExpo(float t) {
    // At t = 0 the power is 2^-10, about 0.001, so the start needs its own case to be a true 0.
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
}
float outExpo(float t) {
    return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
}
float inOutExpo(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                    : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
}

float inCirc(float t) {
    // A t slightly above 1 makes 1 - t * t negative; fmax keeps the root from giving NaN.
    return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
}
float outCirc(float t) {
    return std::sqrt(std::fmax(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
}
float inOutCirc(float t) {
    return t < 0.5f ? (1.0f - std::sqrt(std::fmax(0.0f, 1.0f - 4.0f * t * t))) / 2.0f
                    : (std::sqrt(std::fmax(0.0f, 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f))) + 1.0f) /
                          2.0f;
}

float inBack(float t) {
    // Negative until t reaches kBack / (kBack + 1), about 0.63, and lowest near t = 0.42 at about
    // -0.1.
    return (kBack + 1.0f) * t * t * t - kBack * t * t;
}
float outBack(float t) {
    const float u = t - 1.0f;
    return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
}
float inOutBack(float t) {
    // Each half is drawn at half height, so the constant grows to about 2.59 to keep the overshoot
    // near 10 % of the whole range.
    const float c = kBack * 1.525f;
    if (t < 0.5f) return (std::pow(2.0f * t, 2.0f) * ((c + 1.0f) * 2.0f * t - c)) / 2.0f;
    const float u = 2.0f * t - 2.0f;
    return (u * u * ((c + 1.0f) * u + c) + 2.0f) / 2.0f;
}

float outBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    if (t >= 1.0f) return 1.0f;
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float inBounce(float t) {
    return 1.0f - outBounce(1.0f - t);
}
float inOutBounce(float t) {
    return t < 0.5f ? (1.0f - outBounce(1.0f - 2.0f * t)) / 2.0f
                    : (1.0f + outBounce(2.0f * t - 1.0f)) / 2.0f;
}

// The elastic curves multiply t by 10, so this factor makes one full swing last 0.3 of the
// progress.
constexpr float kElastic = 2.0f * kPi / 3.0f;
float inElastic(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // At t = 1 the angle is -0.75 x 2 pi / 3 = -pi / 2, where the sine is -1, so the curve arrives
    // at 1.
    return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * kElastic);
}
float outElastic(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * kElastic) + 1.0f;
}
float inOutElastic(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // At t = 0.5 the angle is -1.125 x k = -pi / 2, which makes both branches 0.5.
    constexpr float k = 2.0f * kPi / 4.5f;
    return t < 0.5f
               ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * k)) / 2.0f
               : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * k)) / 2.0f +
                     1.0f;
}

struct Entry {
    std::string_view name;
    EaseFunction function;
};

// The size must match the rows: with fewer rows the rest would be entries with an empty name and a
// null function, which names() would list too.
constexpr std::array<Entry, 32> kCurves{{
    {"linear", linear},
    {"spring", spring},
    {"easeInQuad", inQuad},
    {"easeOutQuad", outQuad},
    {"easeInOutQuad", inOutQuad},
    {"easeInCubic", inCubic},
    {"easeOutCubic", outCubic},
    {"easeInOutCubic", inOutCubic},
    {"easeInQuart", inQuart},
    {"easeOutQuart", outQuart},
    {"easeInOutQuart", inOutQuart},
    {"easeInQuint", inQuint},
    {"easeOutQuint", outQuint},
    {"easeInOutQuint", inOutQuint},
    {"easeInSine", inSine},
    {"easeOutSine", outSine},
    {"easeInOutSine", inOutSine},
    {"easeInExpo", inExpo},
    {"easeOutExpo", outExpo},
    {"easeInOutExpo", inOutExpo},
    {"easeInCirc", inCirc},
    {"easeOutCirc", outCirc},
    {"easeInOutCirc", inOutCirc},
    {"easeInBack", inBack},
    {"easeOutBack", outBack},
    {"easeInOutBack", inOutBack},
    {"easeInBounce", inBounce},
    {"easeOutBounce", outBounce},
    {"easeInOutBounce", inOutBounce},
    {"easeInElastic", inElastic},
    {"easeOutElastic", outElastic},
    {"easeInOutElastic", inOutElastic},
}};

}  // namespace

EaseFunction Ease::find(std::string_view name) {
    for (const Entry& e : kCurves) {
        if (equalsIgnoringCase(e.name, name)) return e.function;
    }
    return nullptr;
}

EaseFunction Ease::standard() {
    // Must stay the curve that kStandardName names, because the log line for an unknown ease type
    // quotes that name.
    return outExpo;
}

std::vector<std::string_view> Ease::names() {
    std::vector<std::string_view> out;
    for (const Entry& e : kCurves) out.push_back(e.name);
    // The views point at string literals of the table, so they stay valid after the vector is
    // gone.
    return out;
}

}  // namespace engine
