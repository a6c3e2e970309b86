#pragma once
// The engine's global random generator. Integer draws take a half-open range (lower bound
// included, upper bound excluded); float draws a closed one. A range with no values (upper <=
// lower) yields the lower bound, so a draw can never fail or loop.
#include <cstdint>
#include <string>

namespace engine {

class Random {
  public:
    static void seed(std::uint32_t seed);
    // Reseeds from the low 32 bits of TickClock::ticks().
    static void reseedFromTicks();

    static int range(int minInclusive, int maxExclusive);
    static float range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float value();

    // The generator's whole state as text, and back (tests that must leave it as they found it).
    static std::string state();
    static void setState(const std::string& state);
};

}  // namespace engine
