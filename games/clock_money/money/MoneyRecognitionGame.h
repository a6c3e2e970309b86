#pragma once
// The money recognition games: one coin (CoinRecognitionGame) or note (NoteRecognitionGame)
// above three buttons that name three different ones; the child taps the name of the one shown.
// Taps come through NewTouch with the variant's tap key and the picture index the button names;
// AnswerVars::correctAnswer holds the index of the picture shown, so of the two coins worth 1
// only the one shown is right. The shared steps are MoneyGame's.
//
// The names are drawn from the value table; a picture list shorter than the table is a content
// error, logged at start, and a question whose picture is missing is skipped.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "games/clock_money/money/MoneyGame.h"

namespace games::clock_money {

struct MoneyRecognitionVariant {
    std::string_view className;
    // Also the prompt key.
    std::string_view tapKey;
    std::string_view questionLine;
    std::size_t tableSize = 0;
    std::string (*name)(std::size_t index) = nullptr;
};

class MoneyRecognitionGame : public MoneyGame {
  public:
    explicit MoneyRecognitionGame(const MoneyRecognitionVariant& variant) : variant_(variant) {}
    std::string_view className() const override { return variant_.className; }
    const MoneyRecognitionVariant& variant() const { return variant_; }

    void start() override;
    void SetupQuestion() override;

    static constexpr float kButtonY = 2.3f;
    static constexpr engine::Vec3 kPictureAt{5.12f, 4, 0};
    static constexpr float kLabelFontSize = 2.6f;

  private:
    const MoneyRecognitionVariant& variant_;
    std::array<int, 4> numSelect_{};
    engine::Ref<engine::GameObject> coinSelect_;
};

const MoneyRecognitionVariant& coinRecognitionVariant();
const MoneyRecognitionVariant& noteRecognitionVariant();

}  // namespace games::clock_money
