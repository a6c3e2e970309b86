/*
 * Holds the two parameter rows that TensesGame runs on, along with the button tables and bank
 * readers they point to. Each row stores its bank as a function, so the rows are read only when
 * the game calls it. The accessors hand out references to these constants.
 */
#include "games/language/tenses/TensesVariant.h"

#include "games/language/tenses/TensesBank.h"

namespace games {
namespace {

// Left to right, then the lower row; each shows the row's verb form at its position.
constexpr std::array<TensesButton, 4> kFormButtons{{
    {{3.0f, 3.5f, 0}, {}, 0},
    {{7.0f, 3.5f, 0}, {}, 1},
    {{3.0f, 2.0f, 0}, {}, 2},
    {{7.0f, 2.0f, 0}, {}, 3},
}};
// The numbers start at 1, so they differ from the array positions: the button at position 1,
// Present, carries 2.
constexpr std::array<TensesButton, 3> kTenseButtons{{
    {{2.0f, 2.0f, 0}, "Past", 1},
    {{5.0f, 2.0f, 0}, "Present", 2},
    {{8.0f, 2.0f, 0}, "Future", 3},
}};

// Builds a new vector on each call, but its string views still point at the bank's own characters.
std::vector<TensesRow> sentenceBank() {
    std::vector<TensesRow> rows;
    for (const TensesSentenceRow& r : tensesSentenceRows()) {
        rows.push_back({r.sentence, r.verb, r.tense, r.forms});
    }
    return rows;
}

std::vector<TensesRow> wordBank() {
    std::vector<TensesRow> rows;
    // The empty braces leave four empty forms; this game's labels come from kTenseButtons instead.
    for (const TensesWordRow& r : tensesWordRows())
        rows.push_back({r.sentence, r.verb, r.tense, {}});
    return rows;
}

const TensesVariant kSentence{
    .className = "TensesSentence",
    .tapKey = "tensesSentence",
    .promptKey = "tensesSentence",
    .promptSaysTense = true,
    .bank = sentenceBank,
    .firstAskedRow = 2,
    .questionLine = {},
    .blanksTheVerb = true,
    .sentenceAt = {5.02f, 5.0f, 0},
    .sentenceFontSize = 7.0f,
    .buttons = kFormButtons,
    .buttonScale = engine::Vec3{1.5f, 1.0f, 1.0f},
    .buttonLabelScale = {0.95f, 1.5f, 1.0f},
    .buttonFontSize = 3.0f,
    .rightAnswer = TensesRightAnswer::FormPlace,
};

// The prompt is not given the tense and the question line does not name it, since the tense is the
// answer here.
const TensesVariant kWord{
    .className = "TensesWord",
    .tapKey = "tensesWord",
    .promptKey = "tensesWord",
    .promptSaysTense = false,
    .bank = wordBank,
    .firstAskedRow = 0,
    .questionLine = "Choose the right answer.",
    .blanksTheVerb = false,
    .sentenceAt = {5.02f, 4.5f, 1.0f},
    .sentenceFontSize = std::nullopt,
    .buttons = kTenseButtons,
    .buttonScale = std::nullopt,
    .buttonLabelScale = {1.0f, 2.5f, 1.0f},
    .buttonFontSize = 3.8f,
    .rightAnswer = TensesRightAnswer::TenseWord,
};

}  // namespace

// TensesGame keeps only a reference to its variant, so the object returned must outlive the game;
// a namespace constant does.
const TensesVariant& tensesSentenceVariant() {
    return kSentence;
}

const TensesVariant& tensesWordVariant() {
    return kWord;
}

}  // namespace games
