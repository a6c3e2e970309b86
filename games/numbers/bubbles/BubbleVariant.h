#pragma once
// The six bubble games are one mechanism (BubbleGame) and one row of this table each: what the
// question line asks, how a bubble's number is drawn, which numbers are bad for the question,
// the names of the flight completions, and the few ways the end of a bubble question differs.
#include <string_view>

namespace games {

struct BubbleVariant {
    std::string_view className;  // the class the game registers under
    std::string_view tapKey;     // also the prompt key
    // The question line: linePrefix, then the threshold when the game has one, then lineSuffix.
    std::string_view linePrefix;
    std::string_view lineSuffix;
    // The question draws a threshold N from 10 to 39, spoken after the prompt.
    bool hasThreshold;
    // The number on a bubble, drawn from the engine's generator (threshold 0 without one).
    int (*drawNumber)(int threshold);
    // True for a number the child must not pop.
    bool (*isBad)(int number, int threshold);
    // Suffix of the four completion names: completeQuarv<S>, completeQuarv<S>Fx,
    // completeDelete<S>, completeDelete<S>Fx.
    std::string_view callbackSuffix;
    // Ad points sent by a twentieth-bubble end that is the third ended bubble question.
    float twentiethAdPoints;
    // A twentieth-bubble end in play-all mode sends 1.0 once more after the score screen.
    bool extraPlayAllPoints;
    // The twentieth bubble stops both streams at once; otherwise the effect stream ends at its
    // next wake (and blows one more bubble then if the machine is still there).
    bool stopStreamsAtTwentieth;
    // Writes each drawn number to the developer log.
    bool logsNumbers;
    // Writes "True BOol" to the developer log at each set-up.
    bool logsTimerAtSetup;
};

// The six rows.
extern const BubbleVariant& kEvenNumberVariant;
extern const BubbleVariant& kOddNumberVariant;
extern const BubbleVariant& kNegativeNumberVariant;
extern const BubbleVariant& kPositiveNumberVariant;
extern const BubbleVariant& kGreaterNumberVariant;
extern const BubbleVariant& kLessNumberVariant;

}  // namespace games
