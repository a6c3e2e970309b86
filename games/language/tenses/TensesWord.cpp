/*
 * Shows a whole sentence and asks for its tense, with three fixed buttons. SetupQuestion checks
 * the templates, hides the board, refills the fragments and builds a random row; buildQuestion
 * joins the fragments and turns the row's tense word into an answer number. That number, held in
 * ranPlace_, is compared with the numbers in kButtons, so unlike in TensesSentence it is not an
 * index into btn_. spinCorrect uses it to pick the button that grows while the others turn clear.
 */
#include "games/language/tenses/TensesWord.h"

#include "games/language/tenses/TensesBank.h"
#include "games/language/tenses/TensesParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/TextLabel.h"
#include "platform/tween/Tween.h"
#include "shell/AnswerVars.h"
#include "shell/NewTouch.h"
#include "shell/ParticleManager.h"
#include "shell/QuestionAnswerAudio.h"
#include "shell/QuestionManager.h"

namespace games {
namespace {

using namespace tenses;

constexpr engine::Vec3 kSentenceAt{5.02f, 4.5f, 1.0f};

struct TenseButton {
    engine::Vec3 at;
    const char* text;
    int answerNumber;
};
// The order fixes both the place on screen and the index in btn_, so btn_ must not have more
// entries than this table. The numbers have to agree with what tenseAnswerNumber gives for the
// tense words.
constexpr std::array<TenseButton, 3> kButtons{{
    {{2.0f, 2.0f, 0}, "Past", 1},
    {{5.0f, 2.0f, 0}, "Present", 2},
    {{8.0f, 2.0f, 0}, "Future", 3},
}};
constexpr engine::Vec3 kButtonLabelScale{1.0f, 2.5f, 1.0f};
constexpr float kButtonFontSize = 3.8f;

// The right button grows, then settles a little larger than it was.
constexpr engine::Vec3 kGrownScale{2.0f, 2.0f, 2.0f};
constexpr float kGrowSeconds = 0.5f;
// Counted from the tap, as is the growth: the button grows from 0 to 0.5 s, holds its full size
// until 1.0 s and has settled by 1.5 s, well within the 4 s closing wait. A delay shorter than
// kGrowSeconds would make the two tweens overlap.
constexpr float kSettleDelay = 1.0f;

}  // namespace

TensesWord::TensesWord() {
    const auto rows = tensesWordRows();
    // Stops at the shorter of the member arrays and the bank, so neither is indexed past its end.
    for (std::size_t r = 0; r < kRows && r < rows.size(); ++r) {
        answerSentence_[r] = {std::string(rows[r].verb), std::string(rows[r].tense)};
    }
}

// Fills the fragments that buildQuestion joins; the constructor leaves them out, so this has to
// come first.
void TensesWord::setSentence() {
    const auto rows = tensesWordRows();
    for (std::size_t r = 0; r < kRows && r < rows.size(); ++r) {
        sentences_[r] = fragmentsOf(rows[r].sentence);
    }
}

void TensesWord::SetupQuestion() {
    if (!gatherServices()) return;
    if (const std::string why = missingTemplates(TextTemplates, rectTemplates); !why.empty()) {
        refuse(why);
        return;
    }
    hideBoard(gameboard_);
    engine::Random::reseedFromTicks();
    setSentence();
    // The upper bound is not drawn: range(0, 29) gives rows 0 to 28.
    buildQuestion(engine::Random::range(0, static_cast<int>(kRows)));
}

void TensesWord::buildQuestion(int row) {
    row_ = row;
    const auto r = static_cast<std::size_t>(row);
    const std::string& verb = answerSentence_.at(r)[0];
    const std::string& tense = answerSentence_.at(r)[1];

    objGroup_ = engine::refTo(&engine::world().createObject("tenses group"));
    shell::QuestionManager::setQuestionText("Choose the right answer.");

    // Every question finds its own tense; the bank has one verb per row (a data test says so).
    ranPlace_ = -1;
    std::string whole;
    // Does two jobs in one pass: it joins the sentence and looks for the verb. No space is added
    // between fragments, so they must bring their own, and the verb has to equal a whole fragment
    // exactly for the tense to be looked up.
    for (const std::string& fragment : sentences_.at(r)) {
        whole += fragment;
        if (fragment == verb) ranPlace_ = tenseAnswerNumber(tense);
    }
    // Zero is refused along with -1, as the buttons' numbers start at 1 and none could match it.
    // This catches both a verb absent from its sentence and a tense word without a positive
    // number.
    if (ranPlace_ <= 0) {
        refuse("row " + std::to_string(row) + " has no tense to answer");
        return;
    }

    shell::QuestionAnswerAudio::queQuestion("tensesWord");
    startRoutine(shell::QuestionAnswerAudio::playQuestion(), "playQuestion");
    // Matches the number on one of the buttons made below, and is in place before they can be
    // tapped.
    answerVars()->correctAnswer = ranPlace_;

    engine::GameObject* sentence = instantiateLabelled(TextTemplates, kSentenceAt);
    textQuestion_ = engine::refTo(sentence);
    if (!sentence) {
        refuse("no sentence template with a label " + TextTemplates);
        return;
    }
    engine::TextLabel* label = labelOf(*sentence);
    label->setText(whole);
    label->setColor(engine::Color::black());
    label->setSortingOrder(kSentenceOrder);
    adopt(*sentence, objGroup_.get());

    // Adopting each button inside the loop means that a failure partway leaves the earlier ones
    // already under the group.
    for (std::size_t k = 0; k < btn_.size(); ++k) {
        engine::GameObject* button = instantiateLabelled(rectTemplates, kButtons[k].at);
        btn_[k] = engine::refTo(button);
        if (!button) {
            refuse("no button template with a label " + rectTemplates);
            return;
        }
        engine::TextLabel* text = labelOf(*button);
        text->setText(kButtons[k].text);
        auto& touch = button->addComponent<shell::NewTouch>();
        touch.currentGame = kTapKey;
        touch.answerNumber = kButtons[k].answerNumber;
        // Only the label is scaled here; the button itself keeps its template's scale.
        text->transform().setLocalScale(kButtonLabelScale);
        text->setFontSize(kButtonFontSize);
        adopt(*button, objGroup_.get());
    }
}

void TensesWord::spinCorrect() {
    for (auto& b : btn_) switchColliderOff(b.get());
    engine::GameObject* right = nullptr;
    for (std::size_t k = 0; k < btn_.size(); ++k) {
        engine::GameObject* button = btn_[k].get();
        // The skipped index still counts, so btn_[k] stays in step with kButtons[k].
        if (!button) continue;
        // Compares numbers, not positions: ranPlace_ 2 picks kButtons[1], Present.
        if (kButtons[k].answerNumber == ranPlace_) {
            right = button;
        } else {
            tint(*button, engine::Color::clear());
        }
    }
    // Without a right button the growth and the blast are left out, but the praise and the closing
    // still run, so the game moves on.
    if (right) {
        engine::Tween::scaleTo(*right, kGrownScale, kGrowSeconds);
        engine::Tween::scaleTo(*right, engine::TweenArgs{{"x", 1.4f},
                                                         {"y", 1.2f},
                                                         {"z", 1.0f},
                                                         {"delay", kSettleDelay},
                                                         {"time", kGrowSeconds}});
        startRoutine(shell::ParticleManager::playParticle("blast", right->transform().position()));
    }
    praiseAndClose();
}

}  // namespace games
