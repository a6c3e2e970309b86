#pragma once
// The money counting games: four different coins (CoinCoutingGame) or notes (NoteCoutingGame)
// in a 2-by-2 block under "game group", the question "How much money is there?" and three
// priced buttons; the right one shows the total, the other two different amounts from 10 up to
// the most four pieces make. The total is the smallest, the middle or the largest of the three
// equally often, so a child has to count to know it.
// Taps come through NewTouch with the variant's tap key and the button's slot 0 to 2, which
// AnswerVars::correctAnswer holds for the right one. The shared steps are MoneyGame's.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "games/clock_money/money/MoneyGame.h"

namespace games::clock_money {

struct MoneyCountingVariant {
    std::string_view className;
    std::string_view tapKey;
    // The value of each picture index.
    std::span<const int> values;
    // Pictures 1 to 4: top left, top right, bottom right, bottom left.
    std::array<engine::Vec3, 4> picturesAt;
    // The local scale of the picture with that index.
    engine::Vec3 (*pictureScale)(std::size_t index) = nullptr;
    float buttonY = 0;
    float buttonZ = 0;
    std::string (*amountLabel)(int amount) = nullptr;
    engine::Vec3 labelScale{1, 1, 1};
};

class MoneyCountingGame : public MoneyGame {
  public:
    explicit MoneyCountingGame(const MoneyCountingVariant& variant) : variant_(variant) {}
    std::string_view className() const override { return variant_.className; }
    const MoneyCountingVariant& variant() const { return variant_; }

    void SetupQuestion() override;

    // The smallest amount on a button.
    static constexpr int kLeastAmount = 10;
    static constexpr float kLabelFontSize = 2.8f;

  private:
    const MoneyCountingVariant& variant_;
    std::array<int, 4> numSelect_{};
    std::array<int, 4> numChoose_{};
    std::array<engine::Ref<engine::GameObject>, 4> image_;
};

const MoneyCountingVariant& coinCountingVariant();
const MoneyCountingVariant& noteCountingVariant();

}  // namespace games::clock_money
