/*
 * Asks what one digit of a three-digit number is worth. SetupQuestion draws the digits, picks a
 * place, and takes the three button values and the right slot from placeChoices. That slot serves
 * as the tap value, as correctAnswer and, in spinCorrect, as the index into btn_, so the three
 * must stay the same number. The question's objects hang under the parent in objectGroup_, and
 * removing that parent ends the question.
 */
#include "games/clock_money/placevalue/DigitalValues.h"

#include "games/clock_money/Draws.h"
#include "games/clock_money/TapAnswers.h"
#include "games/clock_money/placevalue/PlaceValue.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/TextLabel.h"
#include "shell/AnswerVars.h"
#include "shell/AudioFx.h"
#include "shell/QuestionAnswerAudio.h"
#include "shell/QuestionManager.h"

namespace games::clock_money {
namespace {

constexpr float kNumberFontSize = 10;
constexpr float kButtonFontSize = 5;
constexpr float kClosingWait = 3.0f;
constexpr float kAdPoints = 1.0f;

}  // namespace

engine::GameObject* DigitalValues::makeText(engine::Vec3 at, const std::string& text,
                                            engine::GameObject& group) {
    engine::GameObject* object = engine::world().instantiate(templateText, at);
    if (!object) return nullptr;
    object->transform().setParent(&group.transform());
    // The object already hangs under the group at this point, so one without a label is left to
    // the group's removal.
    auto* label = object->getComponent<engine::TextLabel>();
    if (!label) return nullptr;
    label->setText(text);
    return object;
}

void DigitalValues::refuseQuestion(const std::string& why) {
    btn_ = {};
    skipQuestion(why);
}

void DigitalValues::SetupQuestion() {
    if (!gatherServices()) return;
    // A question still open is taken down first. Its closing callback reads objectGroup_ when it
    // runs, so it must be stopped before that member refers to the new group.
    if (engine::GameObject* open = objectGroup_.get(); open && !open->isPendingDestroy()) {
        stopRoutine(kClosingRoutine);
        engine::world().destroy(*open);
    }
    btn_ = {};
    engine::Random::reseedFromTicks();
    shell::QuestionManager::setQuestionText("Choose the correct answer");

    if (!drawDistinct(digits_, 1, 9)) logLine("digits drawn by rule");
    textNum_.clear();
    for (int d : digits_) textNum_ += std::to_string(d);

    const auto place = static_cast<Place>(engine::Random::range(0, 3));
    // One drawn number selects both the Place and the digit, so the Place values have to count
    // from the left of textNum_. With digits 4, 7 and 2 the number is "472"; for Place::Tens the
    // digit is 7, the buttons show 7, 70 and 700, and the answer is slot 1.
    const int digit = digits_.at(static_cast<std::size_t>(place));
    const PlaceChoices choices = placeChoices(place, digit);
    placeNum_ = choices.values;
    answerNum_ = choices.answer;
    answerVars()->correctAnswer = answerNum_;

    shell::QuestionAnswerAudio::queQuestion("digitalValues", std::to_string(digit));
    startRoutine(shell::QuestionAnswerAudio::playQuestion(), "playQuestion");

    engine::GameObject& group = makeQuestionParent("Group Object");
    objectGroup_ = group.ref();
    engine::GameObject* question = makeText(
        kQuestionAt, "What is the value of the " + std::to_string(digit) + " digit?", group);
    objectQuestion_ = engine::refTo(question);
    engine::GameObject* number = makeText(kNumberAt, textNum_, group);
    displayNum_ = engine::refTo(number);
    // Both texts are needed, so a failure of either one gives up the whole question before any
    // button is made.
    if (!question || !number) {
        return refuseQuestion("no text template '" + templateText + "' with a text label");
    }
    // The label needs no null check, because makeText returns an object only after finding one on
    // it.
    number->getComponent<engine::TextLabel>()->setFontSize(kNumberFontSize);

    for (std::size_t i = 0; i < btn_.size(); ++i) {
        const int index = static_cast<int>(i);
        engine::GameObject* button = makeTapAnswer(className(), btnRectTemplate, kButtonsAt[i],
                                                   "digitalValue", index, index, group);
        if (!button) return refuseQuestion("no answer button");
        btn_[i] = button->ref();
        engine::TextLabel* label = labelOf(*button);
        label->setText(std::to_string(placeNum_[i]));
        label->setFontSize(kButtonFontSize);
    }
}

void DigitalValues::clearQuestion() {
    if (engine::GameObject* group = objectGroup_.get()) engine::world().destroy(*group);
    objectGroup_ = {};
}

void DigitalValues::spinCorrect() {
    rewardRightAnswer(*this, btn_, static_cast<std::size_t>(answerNum_));
    shell::QuestionAnswerAudio::playPositiveAudio();
    shell::AudioFx::playCorrectAudio();
    mascotYes();
    closeAfter(kClosingWait, [this] {
        if (engine::GameObject* group = objectGroup_.get()) engine::world().destroy(*group);
        // Emptied before askNextQuestion, so that SetupQuestion does not treat the finished
        // question as still open.
        objectGroup_ = {};
        askNextQuestion();
        sendQuestionOver(kAdPoints);
    });
}

void DigitalValues::wrongAnswer() {
    mascotNo();
}

}  // namespace games::clock_money
