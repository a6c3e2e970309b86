/*
 * Draws whole sets at random until one passes the check, and falls back to counting up from the
 * lower bound once the attempts run out.
 */
#include "games/clock_money/Draws.h"

#include "platform/core/Random.h"

namespace games::clock_money {
namespace {

bool admissible(std::span<const int> values, std::optional<int> excluded) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (excluded && values[i] == *excluded) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (values[i] == values[j]) return false;
        }
    }
    return true;
}

}  // namespace

bool drawDistinct(std::span<int> out, int lower, int upper, std::optional<int> excluded) {
    for (int attempt = 0; attempt < kMaxRedraws; ++attempt) {
        for (int& value : out) value = engine::Random::range(lower, upper);
        if (admissible(out, excluded)) return true;
    }
    // With [1, 4), 2 excluded and three places, this gives 1, skips 2, gives 3, then runs out and
    // repeats 1.
    int next = lower;
    for (int& value : out) {
        if (excluded && next == *excluded) ++next;
        value = next < upper ? next++ : lower;
    }
    return false;
}

}  // namespace games::clock_money
