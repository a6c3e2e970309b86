#pragma once
// Bounded draws of distinct numbers for the question set-ups. A set-up redraws a whole set of
// choices until they are pairwise different (and none is a number it must leave out); the
// redraws here are capped, and past the cap the set is filled by rule, so a draw always ends.
#include <cstddef>
#include <optional>
#include <span>

namespace games::clock_money {

// Far more redraws than any of these draws needs: the least likely set (four different coins of
// six) comes up at about one attempt in four.
inline constexpr int kMaxRedraws = 10'000;

// Fills `out` with numbers from [lower, upper) that are pairwise different and differ from
// `excluded`. Returns false when the cap was reached and the numbers were taken in order from
// `lower` instead, or when the range cannot hold them (then the set is not distinct either).
bool drawDistinct(std::span<int> out, int lower, int upper,
                  std::optional<int> excluded = std::nullopt);

}  // namespace games::clock_money
