#pragma once
// What tells the two tenses games apart: one row of parameters each. The behaviour itself is
// TensesGame's; the classes TensesSentence and TensesWord only pick their row.
#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace games {

// One row of a game's bank as the game reads it: the sentence (fragments joined by '|'), its
// verb fragment, its tense word, and the verb forms of the buttons (none in TensesWord).
struct TensesRow {
    std::string_view sentence;
    std::string_view verb;
    std::string_view tense;
    std::array<std::string_view, 4> forms;
};

// An answer button: where it stands, its label (empty: the row's verb form at its position)
// and its answer number.
struct TensesButton {
    engine::Vec3 at;
    std::string_view text;
    int answerNumber;
};

enum class TensesRightAnswer {
    // The answer number is the position of the verb among the row's forms; the right tap shows
    // the whole sentence and hides every button.
    FormPlace,
    // The answer number is the tense's ("past" 1, "present" 2, "future" 3); the right tap grows
    // the right button, then settles it, and hides the other buttons.
    TenseWord,
};

struct TensesVariant {
    std::string_view className;
    std::string_view tapKey;
    std::string_view promptKey;
    bool promptSaysTense;  // the prompt is given the row's tense word
    std::vector<TensesRow> (*bank)();
    int firstAskedRow;  // rows firstAskedRow to the last are asked
    // The question line; empty: the row's tense word and " Tense".
    std::string_view questionLine;
    bool blanksTheVerb;  // the sentence shows "______" for its verb until the right answer
    engine::Vec3 sentenceAt;
    std::optional<float> sentenceFontSize;  // empty: the template's
    std::span<const TensesButton> buttons;
    std::optional<engine::Vec3> buttonScale;  // empty: the template's
    engine::Vec3 buttonLabelScale;
    float buttonFontSize;
    TensesRightAnswer rightAnswer;
};

const TensesVariant& tensesSentenceVariant();
const TensesVariant& tensesWordVariant();

}  // namespace games
