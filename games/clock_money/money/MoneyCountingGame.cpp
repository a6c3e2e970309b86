#include "games/clock_money/money/MoneyCountingGame.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>
#include <vector>

#include "games/clock_money/Draws.h"
#include "games/clock_money/TapAnswers.h"
#include "games/clock_money/money/MoneyTables.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/TextLabel.h"
#include "shell/AnswerVars.h"
#include "shell/QuestionAnswerAudio.h"
#include "shell/QuestionManager.h"

namespace games::clock_money {
namespace {

// The 10-cent coin, the one-unit coin, 50 and 25 cents are drawn large and shown at half size.
engine::Vec3 coinScale(std::size_t index) {
    const bool large = index == 1 || index == 2 || index == 3 || index == 5;
    return large ? engine::Vec3{0.5f, 0.5f, 0} : engine::Vec3{1, 1, 1};
}

engine::Vec3 noteScale(std::size_t) {
    return {0.6f, 0.6f, 0};
}

constexpr int kWrongAmounts = 2;

// The most that four different pieces of the table make: the top of the game's range, which no
// amount on a button passes.
int largestTotal(std::span<const int> values) {
    std::vector<int> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    return std::accumulate(sorted.begin(), sorted.begin() + 4, 0);
}

}  // namespace

const MoneyCountingVariant& coinCountingVariant() {
    static const MoneyCountingVariant v{
        .className = "CoinCoutingGame",
        .tapKey = "CoinCounting",
        .values = kCoinCents,
        .picturesAt = {{{3.5f, 5, 0}, {6.5f, 5, 0}, {6.5f, 3.2f, 0}, {3.5f, 3.2f, 0}}},
        .pictureScale = coinScale,
        .buttonY = 2.118f,
        .buttonZ = 0,
        .amountLabel = coinAmountLabel,
        .labelScale = {1, 1.5f, 1},
    };
    return v;
}

const MoneyCountingVariant& noteCountingVariant() {
    static const MoneyCountingVariant v{
        .className = "NoteCoutingGame",
        .tapKey = "NoteCounting",
        .values = kNoteUnits,
        .picturesAt = {{{3.2f, 5, 0}, {7, 5, 0}, {7, 3.4f, 0}, {3.2f, 3.4f, 0}}},
        .pictureScale = noteScale,
        .buttonY = 2.3f,
        .buttonZ = -0.1f,
        .amountLabel = noteAmountLabel,
        .labelScale = {1, 1.4f, 1},
    };
    return v;
}

void MoneyCountingGame::SetupQuestion() {
    if (!gatherServices()) return;
    engine::Random::reseedFromTicks();
    shell::QuestionManager::setQuestionText("How much money is there?");
    shell::QuestionAnswerAudio::queQuestion("coinCouting");
    startRoutine(shell::QuestionAnswerAudio::playQuestion(), "playQuestion");

    numSelect_ = {};
    numChoose_ = {};
    image_ = {};
    // Where the total stands among the three amounts, drawn first so that the smallest, the
    // middle and the largest place come up equally often: `below` wrong amounts are smaller
    // than the total, the others larger. The pieces are drawn until their total leaves room
    // for that (only the largest possible total has no larger amount beside it).
    const int below = engine::Random::range(0, 3);
    const int above = kWrongAmounts - below;
    const int most = largestTotal(variant_.values);
    const int n = static_cast<int>(variant_.values.size());
    int total = 0;
    for (int attempt = 0;; ++attempt) {
        if (!drawDistinct(numSelect_, 0, n)) logLine("pictures drawn by rule");
        total = 0;
        for (int index : numSelect_) total += variant_.values[static_cast<std::size_t>(index)];
        if (total - kLeastAmount >= below && most - total >= above) break;
        if (attempt == kMaxRedraws) {
            logLine("no room for the amounts beside " + std::to_string(total));
            break;
        }
    }

    engine::GameObject& group = beginQuestion("game group");
    for (std::size_t i = 0; i < image_.size(); ++i) {
        const auto index = static_cast<std::size_t>(numSelect_[i]);
        const std::string name = "coin " + std::to_string(i + 1);
        engine::GameObject* picture =
            makePicture(name.c_str(), index, variant_.picturesAt[i], group);
        if (!picture) return refuseQuestion(noPicture(index));
        image_[i] = picture->ref();
        picture->transform().setLocalScale(variant_.pictureScale(index));
    }

    // The wrong amounts, in random order on the two other buttons.
    std::array<int, kWrongAmounts> wrong{};
    std::span<int> smaller(wrong.data(), static_cast<std::size_t>(below));
    std::span<int> larger(wrong.data() + below, static_cast<std::size_t>(above));
    const bool smallerDrawn = drawDistinct(smaller, kLeastAmount, total);
    const bool largerDrawn = drawDistinct(larger, total + 1, most + 1);
    if (!smallerDrawn || !largerDrawn) logLine("amounts drawn by rule");
    if (engine::Random::range(0, 2) == 1) std::swap(wrong[0], wrong[1]);
    rightSlot_ = engine::Random::range(0, 3);
    for (std::size_t k = 0, w = 0; k < btn_.size(); ++k) {
        numChoose_[k] = static_cast<int>(k) == rightSlot_ ? total : wrong[w++];
    }
    answerVars()->correctAnswer = rightSlot_;

    for (std::size_t k = 0; k < btn_.size(); ++k) {
        const int slot = static_cast<int>(k);
        engine::GameObject* button = makeTapAnswer(
            className(), rectTemplates, {kButtonX[k], variant_.buttonY, variant_.buttonZ},
            variant_.tapKey, slot, slot, group);
        if (!button) return refuseQuestion("no answer button");
        btn_[k] = button->ref();
        engine::TextLabel* label = labelOf(*button);
        label->setText(variant_.amountLabel(numChoose_[k]));
        label->setFontSize(kLabelFontSize);
        label->transform().setLocalScale(variant_.labelScale);
    }
}

}  // namespace games::clock_money
