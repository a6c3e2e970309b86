/*
 * Asks for the name of one pictured coin or note, with the differences between the two kinds held
 * in a variant record. SetupQuestion draws three different table indexes, picks one button slot as
 * the right one and shows the picture of the index in that slot. The index goes to AnswerVars for
 * judging taps, while the slot stays in rightSlot_ for the reward in MoneyGame::spinCorrect.
 */
#include "games/clock_money/money/MoneyRecognitionGame.h"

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

constexpr engine::Vec3 kLabelScale{1, 1.5f, 1};

}  // namespace

const MoneyRecognitionVariant& coinRecognitionVariant() {
    static const MoneyRecognitionVariant v{
        .className = "CoinRecognitionGame",
        .tapKey = "coinRecognition",
        .questionLine = "What coin is it?",
        .tableSize = kCoinCents.size(),
        .name = coinName,
    };
    return v;
}

const MoneyRecognitionVariant& noteRecognitionVariant() {
    static const MoneyRecognitionVariant v{
        .className = "NoteRecognitionGame",
        .tapKey = "noteRecognition",
        .questionLine = "What note is this?",
        .tableSize = kNoteUnits.size(),
        .name = noteName,
    };
    return v;
}

void MoneyRecognitionGame::start() {
    MoneyGame::start();
    // A short list is only logged and the game still starts; SetupQuestion later skips a question
    // whose shown picture is missing.
    if (spriteList.size() < variant_.tableSize) {
        logLine("content error: " + std::to_string(spriteList.size()) + " pictures for " +
                std::to_string(variant_.tableSize) + " values");
    }
}

void MoneyRecognitionGame::SetupQuestion() {
    if (!gatherServices()) return;
    engine::Random::reseedFromTicks();
    engine::GameObject& group = beginQuestion("rect group");
    coinSelect_ = {};

    shell::QuestionAnswerAudio::queQuestion(variant_.tapKey);
    startRoutine(shell::QuestionAnswerAudio::playQuestion(), "playQuestion");
    shell::QuestionManager::setQuestionText(variant_.questionLine);

    numSelect_ = {};
    // Three of the four entries are drawn, one for each button; the last stays 0 and is not used.
    std::span<int> names(numSelect_.data(), btn_.size());
    if (!drawDistinct(names, 0, static_cast<int>(variant_.tableSize))) {
        logLine("names drawn by rule");
    }
    rightSlot_ = engine::Random::range(0, 3);
    const int shown = numSelect_.at(static_cast<std::size_t>(rightSlot_));
    // The answer is a picture index, not a slot. If coins 4, 2 and 0 are drawn and rightSlot_ is
    // 1, the buttons read "5 Cents", "1 Dollar" and "1 Cent", and correctAnswer is 2.
    answerVars()->correctAnswer = shown;
    if (!hasPicture(static_cast<std::size_t>(shown))) {
        return refuseQuestion(noPicture(static_cast<std::size_t>(shown)));
    }

    for (std::size_t k = 0; k < btn_.size(); ++k) {
        const auto index = static_cast<std::size_t>(numSelect_[k]);
        engine::GameObject* button =
            makeTapAnswer(className(), rectTemplates, {kButtonX[k], kButtonY, 0}, variant_.tapKey,
                          numSelect_[k], static_cast<int>(k), group);
        if (!button) return refuseQuestion("no answer button");
        btn_[k] = button->ref();
        engine::TextLabel* label = labelOf(*button);
        label->setFontSize(kLabelFontSize);
        label->transform().setLocalScale(kLabelScale);
        label->setText(variant_.name(index));
    }
    // The index passed hasPicture above, so makePicture does not return null here.
    coinSelect_ =
        engine::refTo(makePicture("coin", static_cast<std::size_t>(shown), kPictureAt, group));
}

}  // namespace games::clock_money
