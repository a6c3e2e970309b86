#include "games/numbers/bubbles/BubbleVariant.h"

#include <array>

#include "platform/core/Random.h"

namespace games {
namespace {

int oneTo59(int) {
    return engine::Random::range(1, 60);
}
int minus60To59(int) {
    return engine::Random::range(-60, 60);
}

// First from 1 to 59; a draw that hits the threshold is redrawn from -60 to 59. The redraws are
// bounded, and the last resort is a number next to the threshold, never the threshold itself.
int avoidingThreshold(int threshold) {
    int n = engine::Random::range(1, 60);
    for (int tries = 0; n == threshold && tries < 64; ++tries) n = engine::Random::range(-60, 60);
    return n == threshold ? threshold + 1 : n;
}

bool isOdd(int n, int) {
    return n % 2 != 0;
}
bool isEven(int n, int) {
    return n % 2 == 0;
}
bool notNegative(int n, int) {
    return n >= 0;
}
bool notPositive(int n, int) {
    return n <= 0;
}
bool belowThreshold(int n, int threshold) {
    return n < threshold;
}
bool aboveThreshold(int n, int threshold) {
    return n > threshold;
}

constexpr std::array<BubbleVariant, 6> kVariants{{
    {"EvenNumberGame", "evenNumberGame", "Pop the even number", "", false, oneTo59, isOdd, "Even",
     8.0f, false, true, false, false},
    {"OddNumberGame", "oddNumberGame", "Pop the odd number", "", false, oneTo59, isEven, "Odd",
     5.0f, true, false, false, false},
    {"NegativeNumberGame", "negativeNumberGame", "Pop the negative numbers", "", false, minus60To59,
     notNegative, "Neg", 8.0f, false, false, true, false},
    {"PositiveNumberGame", "positiveNumberGame", "Pop the positive numbers", "", false, minus60To59,
     notPositive, "Pos", 8.0f, false, false, false, false},
    {"GreaterNumberGame", "greaterNumberGame", "Pop the numbers greater than ", " ?", true,
     avoidingThreshold, belowThreshold, "Greater", 8.0f, false, false, false, false},
    {"LessNumberGame", "lessNumberGame", "Pop the numbers less than ", " ?", true,
     avoidingThreshold, aboveThreshold, "Less", 8.0f, false, true, false, true},
}};

}  // namespace

const BubbleVariant& kEvenNumberVariant = kVariants[0];
const BubbleVariant& kOddNumberVariant = kVariants[1];
const BubbleVariant& kNegativeNumberVariant = kVariants[2];
const BubbleVariant& kPositiveNumberVariant = kVariants[3];
const BubbleVariant& kGreaterNumberVariant = kVariants[4];
const BubbleVariant& kLessNumberVariant = kVariants[5];

std::span<const BubbleVariant> bubbleVariants() {
    return kVariants;
}

const BubbleVariant* bubbleVariant(std::string_view className) {
    for (const BubbleVariant& v : kVariants) {
        if (v.className == className) return &v;
    }
    return nullptr;
}

}  // namespace games
