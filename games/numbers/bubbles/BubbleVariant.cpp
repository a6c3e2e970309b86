/*
 * Supplies the rules that tell the six bubble games apart, as one constant table of data and plain
 * function pointers. Each row pairs a function that draws a bubble's number with a test that marks
 * a number as bad, and the two must fit each other: a threshold test relies on its draw never
 * returning the threshold. The draws share the engine's random generator and keep no state here.
 * Games reach their rows through the named references at the end.
 */
#include "games/numbers/bubbles/BubbleVariant.h"

#include <array>

#include "platform/core/Random.h"

namespace games {
namespace {

// The unused parameter stays so that the function fits the drawNumber pointer, which passes a
// threshold to every row.
int oneTo59(int) {
    return engine::Random::range(1, 60);
}
// Of the 120 possible values 60 are negative, 59 positive and one is zero.
int minus60To59(int) {
    return engine::Random::range(-60, 60);
}

// First from 1 to 59; a draw that hits the threshold is redrawn from -60 to 59. The redraws are
// bounded, and the last resort is a number next to the threshold, never the threshold itself.
int avoidingThreshold(int threshold) {
    int n = engine::Random::range(1, 60);
    // With threshold 20, a first draw of 20 is replaced by, say, -7, which ends the loop; a first
    // draw of 35 skips it.
    for (int tries = 0; n == threshold && tries < 64; ++tries) n = engine::Random::range(-60, 60);
    return n == threshold ? threshold + 1 : n;
}

// Comparing with 0 rather than 1 also holds for negative odd numbers, whose remainder in C++ is
// -1.
bool isOdd(int n, int) {
    return n % 2 != 0;
}
bool isEven(int n, int) {
    return n % 2 == 0;
}
// Zero counts as bad here and in notPositive, so a 0 bubble is wrong in both sign games.
bool notNegative(int n, int) {
    return n >= 0;
}
bool notPositive(int n, int) {
    return n <= 0;
}
// The comparison is strict: with threshold 20, 19 is bad and 21 good, but 20 itself would pass as
// good here and in aboveThreshold.
bool belowThreshold(int n, int threshold) {
    return n < threshold;
}
bool aboveThreshold(int n, int threshold) {
    return n > threshold;
}

// Row order matters, because the references below pick rows by index. BubbleGame holds its row by
// reference, so the table needs static lifetime.
constexpr std::array<BubbleVariant, 6> kVariants{{
    {
        .className = "EvenNumberGame",
        .tapKey = "evenNumberGame",
        .linePrefix = "Pop the even number",
        .lineSuffix = "",
        .hasThreshold = false,
        .drawNumber = oneTo59,
        .isBad = isOdd,
        .callbackSuffix = "Even",
        .twentiethAdPoints = 8.0f,
        .extraPlayAllPoints = false,
        .stopStreamsAtTwentieth = true,
        .logsNumbers = false,
        .logsTimerAtSetup = false,
    },
    {
        .className = "OddNumberGame",
        .tapKey = "oddNumberGame",
        .linePrefix = "Pop the odd number",
        .lineSuffix = "",
        .hasThreshold = false,
        .drawNumber = oneTo59,
        .isBad = isEven,
        .callbackSuffix = "Odd",
        .twentiethAdPoints = 5.0f,
        .extraPlayAllPoints = true,
        .stopStreamsAtTwentieth = false,
        .logsNumbers = false,
        .logsTimerAtSetup = false,
    },
    {
        .className = "NegativeNumberGame",
        .tapKey = "negativeNumberGame",
        .linePrefix = "Pop the negative numbers",
        .lineSuffix = "",
        .hasThreshold = false,
        .drawNumber = minus60To59,
        .isBad = notNegative,
        .callbackSuffix = "Neg",
        .twentiethAdPoints = 8.0f,
        .extraPlayAllPoints = false,
        .stopStreamsAtTwentieth = false,
        .logsNumbers = true,
        .logsTimerAtSetup = false,
    },
    {
        .className = "PositiveNumberGame",
        .tapKey = "positiveNumberGame",
        .linePrefix = "Pop the positive numbers",
        .lineSuffix = "",
        .hasThreshold = false,
        .drawNumber = minus60To59,
        .isBad = notPositive,
        .callbackSuffix = "Pos",
        .twentiethAdPoints = 8.0f,
        .extraPlayAllPoints = false,
        .stopStreamsAtTwentieth = false,
        .logsNumbers = false,
        .logsTimerAtSetup = false,
    },
    {
        .className = "GreaterNumberGame",
        .tapKey = "greaterNumberGame",
        .linePrefix = "Pop the numbers greater than ",
        .lineSuffix = " ?",
        .hasThreshold = true,
        .drawNumber = avoidingThreshold,
        .isBad = belowThreshold,
        .callbackSuffix = "Greater",
        .twentiethAdPoints = 8.0f,
        .extraPlayAllPoints = false,
        .stopStreamsAtTwentieth = false,
        .logsNumbers = false,
        .logsTimerAtSetup = false,
    },
    {
        .className = "LessNumberGame",
        .tapKey = "lessNumberGame",
        .linePrefix = "Pop the numbers less than ",
        .lineSuffix = " ?",
        .hasThreshold = true,
        .drawNumber = avoidingThreshold,
        .isBad = aboveThreshold,
        .callbackSuffix = "Less",
        .twentiethAdPoints = 8.0f,
        .extraPlayAllPoints = false,
        .stopStreamsAtTwentieth = true,
        .logsNumbers = false,
        .logsTimerAtSetup = true,
    },
}};

}  // namespace

// Moving a row without changing these indices still compiles, but gives a game another game's
// rules and callback suffix.
const BubbleVariant& kEvenNumberVariant = kVariants[0];
const BubbleVariant& kOddNumberVariant = kVariants[1];
const BubbleVariant& kNegativeNumberVariant = kVariants[2];
const BubbleVariant& kPositiveNumberVariant = kVariants[3];
const BubbleVariant& kGreaterNumberVariant = kVariants[4];
const BubbleVariant& kLessNumberVariant = kVariants[5];

}  // namespace games
