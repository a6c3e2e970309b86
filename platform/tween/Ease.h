#pragma once
// Easing curves: pure functions of progress in [0, 1] that give 0 at 0 and 1 at 1 (some swing
// beyond that range on the way). Data picks them by name, without regard to case: "linear",
// "spring", and "easeIn", "easeOut", "easeInOut" followed by Quad, Cubic, Quart, Quint, Sine,
// Expo, Circ, Back, Bounce or Elastic ("easeOutExpo", "easeInOutBack", ...).
#include <string_view>
#include <vector>

namespace engine {

using EaseFunction = float (*)(float progress);

class Ease {
  public:
    // The curve named `name`, or nullptr for a name that is no curve.
    static EaseFunction find(std::string_view name);
    // The curve tweens use when none is given: "easeOutExpo".
    static EaseFunction standard();
    static constexpr std::string_view kStandardName = "easeOutExpo";
    // Every name find() knows, as written in the table.
    static std::vector<std::string_view> names();
};

}  // namespace engine
