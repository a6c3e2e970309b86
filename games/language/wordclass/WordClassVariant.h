#pragma once
// What tells the three word-class games apart: one row of parameters each. The behaviour is
// WordClassGame's; NounGame, VerbGame and AdjectiveGame only pick their row.
#include <string_view>

#include "games/language/wordclass/WordClassBank.h"

namespace games {

struct WordClassVariant {
    std::string_view className;
    std::string_view tapKey;
    std::string_view questionLine;
    // The value of the "grammarGame" prompt: "choose the <value> in the sentence".
    std::string_view promptValue;
    const WordClassBank& (*bank)();
    // Writes "Top Width ... Bottom Width ..." once the labels are measured.
    bool logsWidths;
};

const WordClassVariant& nounVariant();
const WordClassVariant& verbVariant();
const WordClassVariant& adjectiveVariant();

}  // namespace games
