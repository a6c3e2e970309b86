#pragma once
// The tenses game that names a sentence's tense: a whole sentence and three buttons "Past",
// "Present" and "Future" (answer numbers 1, 2, 3); the right one is the sentence's tense. The
// question line is "Choose the right answer.". Every row 0 to 28 of its bank is asked. A right
// answer grows the right button to (2, 2, 2) over 0.5 s and, 1 s after the tap, settles it at
// (1.4, 1.2, 1) over 0.5 s, and hides the other two.
#include <cstddef>
#include <string_view>

#include "games/language/tenses/TensesGame.h"

namespace games {

class TensesWord : public TensesGame {
  public:
    static constexpr std::string_view kClassName = "TensesWord";
    static constexpr const char* kTapKey = "tensesWord";
    static constexpr std::size_t kRows = 29;
    TensesWord() : TensesGame(tensesWordVariant()) {}
};

}  // namespace games
