/*
 * Asks the player to complete a sentence whose verb is blanked out, with four verb forms as
 * buttons. The constructor copies verbs, tenses and forms out of the bank; SetupQuestion then
 * checks the templates, hides the board, refills the fragments and builds one random row. The
 * position of the right form is kept in ranPlace_, which links the correct answer, the buttons'
 * numbers and the reward in spinCorrect. Whatever stops a question from being built goes through
 * refuse, after which building must end at once.
 */
#include "games/language/tenses/TensesSentence.h"

#include "games/language/tenses/TensesBank.h"
#include "games/language/tenses/TensesParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/TextLabel.h"
#include "shell/AnswerVars.h"
#include "shell/NewTouch.h"
#include "shell/ParticleManager.h"
#include "shell/QuestionAnswerAudio.h"
#include "shell/QuestionManager.h"

namespace games {
namespace {

using namespace tenses;

constexpr engine::Vec3 kSentenceAt{5.02f, 5.0f, 0};
constexpr float kSentenceFontSize = 7.0f;
// Left to right, then the lower row.
constexpr std::array<engine::Vec3, 4> kButtonsAt{{
    {3.0f, 3.5f, 0},
    {7.0f, 3.5f, 0},
    {3.0f, 2.0f, 0},
    {7.0f, 2.0f, 0},
}};
constexpr engine::Vec3 kButtonScale{1.5f, 1.0f, 1.0f};
constexpr engine::Vec3 kButtonLabelScale{0.95f, 1.5f, 1.0f};
constexpr float kButtonFontSize = 3.0f;
// Never asked: the first two rows.
constexpr int kFirstAskedRow = 2;

}  // namespace

TensesSentence::TensesSentence() {
    const auto rows = tensesSentenceRows();
    // Both limits are needed: kRows bounds the member arrays and rows.size() bounds the bank, so a
    // bank of another length is not read past its end.
    for (std::size_t r = 0; r < kRows && r < rows.size(); ++r) {
        // Place 0 is the verb and place 1 the tense; buildQuestion reads them by these numbers.
        answerSentence_[r] = {std::string(rows[r].verb), std::string(rows[r].tense)};
        for (std::size_t k = 0; k < 4; ++k) selectWords_[r][k] = std::string(rows[r].forms[k]);
    }
}

// The constructor does not fill sentences_, so this has to run before buildQuestion reads a row of
// it.
void TensesSentence::setSentence() {
    const auto rows = tensesSentenceRows();
    for (std::size_t r = 0; r < kRows && r < rows.size(); ++r) {
        sentences_[r] = fragmentsOf(rows[r].sentence);
    }
}

void TensesSentence::SetupQuestion() {
    if (!gatherServices()) return;
    // Checked before the board is hidden and before a group object exists, so a missing template
    // is found with nothing built yet.
    if (const std::string why = missingTemplates(TextTemplates, rectTemplates); !why.empty()) {
        refuse(why);
        return;
    }
    hideBoard(gameboard_);
    engine::Random::reseedFromTicks();
    setSentence();
    // The upper bound is not drawn: range(2, 28) gives rows 2 to 27.
    buildQuestion(engine::Random::range(kFirstAskedRow, static_cast<int>(kRows)));
}

void TensesSentence::buildQuestion(int row) {
    row_ = row;
    const auto r = static_cast<std::size_t>(row);
    const std::string& verb = answerSentence_.at(r)[0];
    const std::string& tense = answerSentence_.at(r)[1];

    objGroup_ = engine::refTo(&engine::world().createObject("tenses group"));
    const BlankedSentence texts = blankSentence(sentences_.at(r), verb);
    // Kept for spinCorrect, which puts the whole sentence in place of the blanked one.
    allSentence_ = texts.whole;

    // Every question finds its own right button; the bank has one per row (a data test says so).
    ranPlace_ = -1;
    for (std::size_t i = 0; i < 4; ++i) {
        // The form must equal the verb exactly. With the forms go, went, gone, going and the verb
        // went, ranPlace_ becomes 1. The loop does not stop at a match, so of two equal forms the
        // later one would win.
        if (selectWords_.at(r)[i] == verb) ranPlace_ = static_cast<int>(i);
    }
    // Only a negative value means no match, because 0 is the first button's valid number.
    if (ranPlace_ < 0) {
        refuse("row " + std::to_string(row) + " has no button for its verb");
        return;
    }

    shell::QuestionManager::setQuestionText(tense + " Tense");
    // Set before any button exists, so no tap can be judged against the number of the question
    // before.
    answerVars()->correctAnswer = ranPlace_;
    shell::QuestionAnswerAudio::queQuestion("tensesSentence", tense);
    startRoutine(shell::QuestionAnswerAudio::playQuestion(), "playQuestion");

    engine::GameObject* sentence = instantiateLabelled(TextTemplates, kSentenceAt);
    textQuestion_ = engine::refTo(sentence);
    if (!sentence) {
        refuse("no sentence template with a label " + TextTemplates);
        return;
    }
    engine::TextLabel* label = labelOf(*sentence);
    label->setText(texts.blanked);
    label->setColor(engine::Color::black());
    label->setFontSize(kSentenceFontSize);
    label->setSortingOrder(kSentenceOrder);
    adopt(*sentence, objGroup_.get());

    // Each button joins the group before the next one is made, so a failure at the third finds the
    // first two already under objGroup_.
    for (std::size_t k = 0; k < btn_.size(); ++k) {
        engine::GameObject* button = instantiateLabelled(rectTemplates, kButtonsAt[k]);
        btn_[k] = engine::refTo(button);
        if (!button) {
            refuse("no button template with a label " + rectTemplates);
            return;
        }
        engine::TextLabel* text = labelOf(*button);
        text->setText(selectWords_.at(r)[k]);
        auto& touch = button->addComponent<shell::NewTouch>();
        touch.currentGame = kTapKey;
        // The number is the button's index, which is also the index of its verb form. That is why
        // spinCorrect can use ranPlace_ directly to look up the right button in btn_.
        touch.answerNumber = static_cast<int>(k);
        button->transform().setLocalScale(kButtonScale);
        text->transform().setLocalScale(kButtonLabelScale);
        text->setFontSize(kButtonFontSize);
        adopt(*button, objGroup_.get());
    }
}

void TensesSentence::spinCorrect() {
    // Clearing the colour below leaves the buttons where they are, so their colliders have to be
    // switched off separately.
    for (auto& b : btn_) switchColliderOff(b.get());
    if (engine::GameObject* sentence = textQuestion_.get()) {
        if (engine::TextLabel* label = labelOf(*sentence)) label->setText(allSentence_);
    }
    for (auto& b : btn_) {
        if (engine::GameObject* button = b.get()) tint(*button, engine::Color::clear());
    }
    // The check comes before the cast: -1 as std::size_t is a huge index, and at() would throw on
    // it.
    if (ranPlace_ >= 0) {
        // The right button is invisible by now but still has its position, which is where the
        // blast plays.
        if (engine::GameObject* right = btn_.at(static_cast<std::size_t>(ranPlace_)).get()) {
            startRoutine(
                shell::ParticleManager::playParticle("blast", right->transform().position()));
        }
    }
    praiseAndClose();
}

}  // namespace games
