#pragma once
// The answer row of the place-value question: for the asked place of a three-digit number and
// its digit d, the three button values left to right and which of them is right.
#include <array>

namespace games::clock_money {

enum class Place { Hundreds = 0, Tens = 1, Ones = 2 };

struct PlaceChoices {
    std::array<int, 3> values{};
    int answer = 0;  // index of the right button
};

// Hundreds: d, 10d, 100d (right: 100d on the right); tens: d, 10d, 100d (the middle); ones:
// d, 100d, 10d (the left).
PlaceChoices placeChoices(Place place, int digit);

}  // namespace games::clock_money
