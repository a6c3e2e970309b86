#pragma once
// The tenses game that completes a sentence: a sentence with its verb replaced by "______" and
// four buttons with four forms of a verb (answer numbers 0 to 3 by position); the child taps the
// form that fills the blank. The question line names the tense asked for ("Past Tense"). Rows 2
// to 27 of its bank are asked. A right answer completes the sentence and hides the buttons.
#include <cstddef>
#include <string_view>

#include "games/language/tenses/TensesGame.h"

namespace games {

class TensesSentence : public TensesGame {
  public:
    static constexpr std::string_view kClassName = "TensesSentence";
    static constexpr const char* kTapKey = "tensesSentence";
    static constexpr std::size_t kRows = 28;
    TensesSentence() : TensesGame(tensesSentenceVariant()) {}
};

}  // namespace games
