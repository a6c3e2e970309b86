/*
 * Holds the parameter rows as function-local statics, built on the first call and returned by
 * reference, so a game can keep the reference until the program ends. The bank is stored as a
 * function pointer and is not fetched until a game calls it.
 */
#include "games/language/wordclass/WordClassVariant.h"

namespace games {

const WordClassVariant& nounVariant() {
    static const WordClassVariant v{
        .className = "NounGame",
        .tapKey = "nounGame",
        .questionLine = "Choose the nouns",
        .promptValue = "nouns",
        .bank = nounBank,
        .logsWidths = false,
    };
    return v;
}

const WordClassVariant& verbVariant() {
    static const WordClassVariant v{
        .className = "VerbGame",
        .tapKey = "verbGame",
        .questionLine = "Choose the verbs",
        .promptValue = "verbs",
        .bank = verbBank,
        .logsWidths = true,
    };
    return v;
}

const WordClassVariant& adjectiveVariant() {
    static const WordClassVariant v{
        .className = "AdjectiveGame",
        .tapKey = "adjectiveGame",
        .questionLine = "Choose the Adjectives",
        .promptValue = "adjectives",
        .bank = adjectiveBank,
        .logsWidths = true,
    };
    return v;
}

}  // namespace games
