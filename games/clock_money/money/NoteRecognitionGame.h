#pragma once
// What note is this? One note, three note names.
#include "games/clock_money/money/MoneyRecognitionGame.h"

namespace games::clock_money {

class NoteRecognitionGame : public MoneyRecognitionGame {
  public:
    static constexpr std::string_view kClassName = "NoteRecognitionGame";
    NoteRecognitionGame() : MoneyRecognitionGame(noteRecognitionVariant()) {}
};

}  // namespace games::clock_money
