/*
 * Serves every draw from one shared generator with a fixed starting seed, so a run that never
 * reseeds repeats its sequence, and each draw shifts the ones after it.
 */
#include "platform/core/Random.h"

#include <random>
#include <sstream>

#include "platform/core/Clock.h"

namespace engine {
namespace {
std::mt19937& generator() {
    static std::mt19937 g(12345u);
    return g;
}
}  // namespace

void Random::seed(std::uint32_t s) {
    generator().seed(s);
}

void Random::reseedFromTicks() {
    // The seed is the tick count's low 32 bits.
    seed(static_cast<std::uint32_t>(static_cast<std::uint64_t>(TickClock::ticks())));
}

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    // The distribution includes both ends, hence the minus one: range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(lo, hi - 1);
    return d(generator());
}

float Random::range(float lo, float hi) {
    if (hi <= lo) return lo;
    // Closed range: draw on a 2^24 grid that includes both ends.
    constexpr std::uint32_t kSteps = 1u << 24;
    // Float holds every integer up to 2^24 exactly, so t can be exactly 0 and exactly 1.
    std::uniform_int_distribution<std::uint32_t> d(0, kSteps);
    const float t = static_cast<float>(d(generator())) / static_cast<float>(kSteps);
    return lo + (hi - lo) * t;
}

float Random::value() {
    return range(0.0f, 1.0f);
}

std::string Random::state() {
    std::ostringstream out;
    out << generator();
    return out.str();
}

void Random::setState(const std::string& state) {
    std::istringstream in(state);
    // Parsed into a scratch generator, so unreadable text leaves the current state untouched.
    std::mt19937 g;
    if (in >> g) generator() = g;
}

}  // namespace engine
