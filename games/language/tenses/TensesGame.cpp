/*
 * Runs a question of either tenses game, with a TensesVariant supplying what differs between them:
 * bank, buttons, texts and the way the right answer is found. SetupQuestion cuts the sentences and
 * draws a row, and buildQuestion puts the sentence and buttons under objGroup_ and publishes the
 * answer number. spinCorrect rewards the right answer and has endQuestion run after a wait, while
 * wrongAnswer leaves the question open. Destroying objGroup_ is what takes a question off the
 * screen.
 */
#include "games/language/tenses/TensesGame.h"

#include <algorithm>

#include "games/language/tenses/TensesBank.h"
#include "games/language/tenses/TensesParts.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/TextLabel.h"
#include "platform/tween/Tween.h"
#include "shell/AnswerVars.h"
#include "shell/AudioFx.h"
#include "shell/NewTouch.h"
#include "shell/ParticleManager.h"
#include "shell/QuestionAnswerAudio.h"
#include "shell/QuestionManager.h"

namespace games {
namespace {

using namespace tenses;

// TensesWord's right button grows, then settles a little larger than it was.
constexpr engine::Vec3 kGrownScale{2.0f, 2.0f, 2.0f};
constexpr float kGrowSeconds = 0.5f;
// Counted from the same moment as the growing, so it must not be shorter than kGrowSeconds: the
// button grows until 0.5 s, rests until 1.0 s and has settled at 1.5 s.
constexpr float kSettleDelay = 1.0f;

}  // namespace

// btn_ gets one place per button of the variant, which lets the loops below use the same index in
// btn_ and variant_.buttons.
TensesGame::TensesGame(const TensesVariant& variant)
    : variant_(variant), bank_(variant.bank()), btn_(variant.buttons.size()) {}

// Keeps sentences_ parallel to bank_: the same index means the same row. It runs for every
// question, so without the clear the list would grow by a whole bank each time.
void TensesGame::setSentence() {
    sentences_.clear();
    for (const TensesRow& r : bank_) sentences_.push_back(fragmentsOf(r.sentence));
}

void TensesGame::SetupQuestion() {
    if (!gatherServices()) return;
    if (const std::string why = missingTemplates(TextTemplates, rectTemplates); !why.empty()) {
        refuse(why);
        return;
    }
    hideBoard(gameboard_);
    engine::Random::reseedFromTicks();
    // Must come before buildQuestion, which reads the fragments of the drawn row. The draw has to
    // stay below the bank's size, as at() throws on a row outside it.
    setSentence();
    buildQuestion(engine::Random::range(variant_.firstAskedRow, static_cast<int>(bank_.size())));
}

// Gives the answer number of the right button, or -1 when the row cannot be asked. By form place,
// a row whose verb is its fourth form gives 3; by tense, a "present" row gives 2, but only if its
// verb is one of the sentence's fragments.
int TensesGame::rightAnswerOf(std::size_t r) const {
    const TensesRow& row = bank_.at(r);
    int answer = -1;
    if (variant_.rightAnswer == TensesRightAnswer::FormPlace) {
        answer = rightFormPlace(row.forms, row.verb);
    } else {
        const auto& fragments = sentences_.at(r);
        if (std::find(fragments.begin(), fragments.end(), row.verb) != fragments.end()) {
            answer = tenseAnswerNumber(row.tense);
        }
    }
    // A found number counts only if a button carries it; this also turns the 0 of an unknown tense
    // word into -1.
    const bool onAButton =
        std::any_of(variant_.buttons.begin(), variant_.buttons.end(),
                    [answer](const TensesButton& b) { return b.answerNumber == answer; });
    return onAButton ? answer : -1;
}

void TensesGame::buildQuestion(int row) {
    row_ = row;
    const auto r = static_cast<std::size_t>(row);
    const TensesRow& bankRow = bank_.at(r);
    const std::string tense(bankRow.tense);

    // Every question finds its own right button; the banks have one per row (a data test says
    // so).
    ranPlace_ = rightAnswerOf(r);
    // Checked before the group is created and the answer number written, so this refusal has
    // nothing of the new question to take down.
    if (ranPlace_ < 0) {
        refuse("row " + std::to_string(row) + " has no button for its answer");
        return;
    }
    objGroup_ = engine::refTo(&engine::world().createObject("tenses group"));
    const BlankedSentence texts = blankSentence(sentences_.at(r), bankRow.verb);
    // Without the blank the sentence reads whole, as joined.
    allSentence_ = variant_.blanksTheVerb ? texts.whole : std::string();

    shell::QuestionManager::setQuestionText(
        variant_.questionLine.empty() ? tense + " Tense" : std::string(variant_.questionLine));
    answerVars()->correctAnswer = ranPlace_;
    if (variant_.promptSaysTense) {
        shell::QuestionAnswerAudio::queQuestion(std::string(variant_.promptKey), tense);
    } else {
        shell::QuestionAnswerAudio::queQuestion(std::string(variant_.promptKey));
    }
    startRoutine(shell::QuestionAnswerAudio::playQuestion(), "playQuestion");

    engine::GameObject* sentence = instantiateLabelled(TextTemplates, variant_.sentenceAt);
    textQuestion_ = engine::refTo(sentence);
    if (!sentence) {
        refuse("no sentence template with a label " + TextTemplates);
        return;
    }
    engine::TextLabel* label = labelOf(*sentence);
    // The whole text starts with the blank from blankSentence, so it is never empty and substr(1)
    // cannot throw.
    label->setText(variant_.blanksTheVerb ? texts.blanked : texts.whole.substr(1));
    label->setColor(engine::Color::black());
    if (variant_.sentenceFontSize) label->setFontSize(*variant_.sentenceFontSize);
    label->setSortingOrder(kSentenceOrder);
    adopt(*sentence, objGroup_.get());

    for (std::size_t k = 0; k < btn_.size(); ++k) {
        const TensesButton& spec = variant_.buttons[k];
        engine::GameObject* button = instantiateLabelled(rectTemplates, spec.at);
        btn_[k] = engine::refTo(button);
        if (!button) {
            refuse("no button template with a label " + rectTemplates);
            return;
        }
        engine::TextLabel* text = labelOf(*button);
        // A button without a fixed text shows the row's form at its own index. The forms are read
        // only in that case, so a button beyond the last form needs a text of its own.
        text->setText(std::string(spec.text.empty() ? bankRow.forms.at(k) : spec.text));
        auto& touch = button->addComponent<shell::NewTouch>();
        touch.currentGame = std::string(variant_.tapKey);
        touch.answerNumber = spec.answerNumber;
        if (variant_.buttonScale) button->transform().setLocalScale(*variant_.buttonScale);
        text->transform().setLocalScale(variant_.buttonLabelScale);
        text->setFontSize(variant_.buttonFontSize);
        adopt(*button, objGroup_.get());
    }
}

void TensesGame::spinCorrect() {
    // Done first, so that no further tap lands on a button while the question waits to close.
    for (auto& b : btn_) switchColliderOff(b.get());
    engine::GameObject* right = nullptr;
    for (std::size_t k = 0; k < btn_.size(); ++k) {
        if (variant_.buttons[k].answerNumber == ranPlace_) right = btn_[k].get();
    }
    // right is null when the button no longer exists; the reward and the blast allow for that, and
    // the question still closes.
    showReward(right);
    if (right) {
        startRoutine(shell::ParticleManager::playParticle("blast", right->transform().position()));
    }
    shell::QuestionAnswerAudio::playPositiveAudio();
    shell::AudioFx::playCorrectAudio();
    mascotYes();
    closeAfter(kClosingWait, [this] { endQuestion(); });
    finishQuestion();
}

// Where the answer is a verb form, the completed sentence is the reward and all buttons turn
// clear. Where it is a tense, the right button stays and is enlarged. Clear buttons still exist
// until the group is destroyed.
void TensesGame::showReward(engine::GameObject* right) {
    if (variant_.rightAnswer == TensesRightAnswer::FormPlace) {
        // The blank answered: the whole sentence, and every button gone, the right one too.
        if (engine::GameObject* sentence = textQuestion_.get()) {
            if (engine::TextLabel* label = labelOf(*sentence)) label->setText(allSentence_);
        }
        for (auto& b : btn_) {
            if (engine::GameObject* button = b.get()) tint(*button, engine::Color::clear());
        }
        return;
    }
    for (auto& b : btn_) {
        engine::GameObject* button = b.get();
        if (button && button != right) tint(*button, engine::Color::clear());
    }
    if (!right) return;
    engine::Tween::scaleTo(*right, kGrownScale, kGrowSeconds);
    engine::Tween::scaleTo(*right, engine::TweenArgs{{"x", 1.4f},
                                                     {"y", 1.2f},
                                                     {"z", 1.0f},
                                                     {"delay", kSettleDelay},
                                                     {"time", kGrowSeconds}});
}

// Changes neither the buttons nor the question, so the child can try again.
void TensesGame::wrongAnswer() {
    shell::QuestionAnswerAudio::playNegativeAudio();
    shell::AudioFx::playWrongAudio();
    mascotNo();
}

void TensesGame::refuse(const std::string& why) {
    showBoard(gameboard_);
    skipQuestion(why);
}

// Copes with a question refused before its group was made, and the emptied reference makes a
// second call do nothing.
void TensesGame::clearQuestion() {
    if (engine::GameObject* group = objGroup_.get()) engine::world().destroy(*group);
    objGroup_ = {};
}

void TensesGame::endQuestion() {
    sendQuestionOver(kAdPoints);
    showBoard(gameboard_);
    // The old group must go before the next question is asked, because buildQuestion overwrites
    // objGroup_ and the old objects could then no longer be reached through it.
    if (engine::GameObject* group = objGroup_.get()) engine::world().destroy(*group);
    askNextQuestion();
}

}  // namespace games
