/*
 * Asks for the antonym or synonym of a word with four rising balloons, one of which carries the
 * answer. SetupQuestion picks the table, the right slot and a row for each balloon, then starts
 * the rise; the end of the last rise calls completeTrans, which makes the balloons answer taps.
 * After that wrongAnswer hides a balloon and leaves the question open, while spinCorrect closes
 * it. btn_, numWords_ and correctAnswer share one index, the balloon's place from left to right.
 */
#include "games/language/synonyms/SynAntonyms.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/tween/Tween.h"
#include "shell/AnswerSteps.h"
#include "shell/AnswerVars.h"
#include "shell/AudioFx.h"
#include "shell/NewTouch.h"
#include "shell/ParticleManager.h"
#include "shell/QuestionAnswerAudio.h"
#include "shell/QuestionManager.h"
#include "shell/menus/SceneObjects.h"

namespace games {
namespace {

// Left to right; every balloon starts below the screen and rises to the same height.
constexpr std::array<float, 4> kBalloonX{1.3f, 3.75f, 6.25f, 8.7f};
constexpr float kStartY = -5.0f;
constexpr float kRiseToY = 3.5f;
constexpr float kRiseSeconds = 2.0f;
// Balloon k starts k times this late, so the four arrive 2.0, 2.1, 2.2 and 2.3 s after the tweens
// are set.
constexpr float kRiseStagger = 0.1f;
constexpr const char* kRiseEase = "easeInCubic";

// Kinds 0, 1 and 2 ask for an antonym, 3 and 4 for a synonym.
constexpr int kKinds = 5;
constexpr int kFirstSynonymKind = 3;

constexpr float kClosingWait = 3.0f;
constexpr float kAdPoints = 1.0f;
constexpr engine::Color kSplatRed{1, 0, 0, 1};
constexpr engine::Color kGone{1, 1, 1, 0};
constexpr engine::Vec3 kAbove{0, 1, 0};

using shell::labelOf;

}  // namespace

void SynAntonyms::awake() {
    // The last balloon's tween calls this by name, so it must be registered before SetupQuestion
    // starts the rise.
    registerMethod(kCompleteTrans, [this](const engine::Value&) { completeTrans(); });
}

void SynAntonyms::SetupQuestion() {
    if (!gatherServices()) return;
    if (!engine::World::hasTemplate(ballonTemplate)) {
        skipQuestion("no template '" + ballonTemplate + "'");
        return;
    }
    engine::World& w = engine::world();
    engine::Random::reseedFromTicks();
    // An open question keeps the board hidden, and find sees active objects only.
    if (engine::GameObject* board = w.find(shell::objects::kGameboard)) {
        gameboard_ = engine::refTo(board);
    }
    if (engine::GameObject* board = gameboard_.get()) board->setActive(false);
    numWords_ = {};

    ranType_ = engine::Random::range(0, kKinds);
    const bool antonym = ranType_ < kFirstSynonymKind;
    findText_ = antonym ? "Antonym" : "Synonym";
    words_ = antonym ? antonymTable() : synonymTable();

    const int rightSlot = engine::Random::range(0, 4);
    answerVars()->correctAnswer = rightSlot;
    // Fills numWords_ with a row of words_ for each balloon; the row at rightSlot supplies both
    // the word asked and its answer.
    const bool drawn = drawBalloonRows(
        words_, rightSlot, [](int from, int to) { return engine::Random::range(from, to); },
        numWords_);
    if (!drawn) {
        refuse("no four different words found for slot " + std::to_string(rightSlot));
        return;
    }

    balloonGroup_ = engine::refTo(&w.createObject("balloon Group"));
    for (std::size_t k = 0; k < btn_.size(); ++k) {
        engine::GameObject* balloon = w.instantiate(ballonTemplate, {kBalloonX[k], kStartY, 0});
        btn_[k] = engine::refTo(balloon);
        engine::TextLabel* label = balloon ? labelOf(*balloon) : nullptr;
        if (!label) {
            // This balloon is not under the group yet, so destroying the group would not remove
            // it.
            if (balloon) engine::world().destroy(*balloon);
            refuse("no balloon template with a label: " + ballonTemplate);
            return;
        }
        const auto row = static_cast<std::size_t>(numWords_[k]);
        label->setText(upperCase(words_[row].answer));
        balloon->transform().setParent(&balloonGroup_.get()->transform());
    }

    const std::string asked = upperCase(
        words_[static_cast<std::size_t>(numWords_.at(static_cast<std::size_t>(rightSlot)))]
            .question);
    shell::QuestionManager::setQuestionText("What is the " + findText_ + " of '" + asked + "' ?");
    shell::QuestionAnswerAudio::queQuestion("synoAntonyms", findText_, asked);
    startRoutine(shell::QuestionAnswerAudio::playQuestion(), "playQuestion");

    for (std::size_t k = 0; k < btn_.size(); ++k) {
        engine::TweenArgs rise{{"y", kRiseToY},
                               {"delay", kRiseStagger * static_cast<float>(k)},
                               {"time", kRiseSeconds},
                               {"easeType", kRiseEase}};
        // The last balloon has the longest delay, so its arrival means that the others are up.
        if (k + 1 == btn_.size()) {
            rise.set("oncomplete", kCompleteTrans);
            rise.set("onCompleteTarget", &gameObject());
        }
        engine::Tween::moveTo(*btn_[k].get(), rise);
    }
}

// NewTouch is added only now, so a balloon takes no answer through it while rising. answerNumber
// is the balloon's index, the same numbering as correctAnswer.
void SynAntonyms::completeTrans() {
    for (std::size_t k = 0; k < btn_.size(); ++k) {
        engine::GameObject* balloon = btn_[k].get();
        if (!balloon) continue;
        auto& touch = balloon->addComponent<shell::NewTouch>();
        touch.currentGame = kTapKey;
        touch.answerNumber = static_cast<int>(k);
    }
}

// The colliders go off first, so that no further tap lands on a balloon in the 3 s before
// endQuestion runs.
void SynAntonyms::spinCorrect() {
    for (auto& b : btn_) {
        engine::GameObject* balloon = b.get();
        if (!balloon) continue;
        if (auto* box = balloon->getComponent<engine::BoxCollider2D>()) box->setEnabled(false);
    }
    const int slot = answerVars() ? answerVars()->correctAnswer : -1;
    if (slot >= 0 && slot < static_cast<int>(btn_.size())) {
        if (engine::GameObject* right = btn_[static_cast<std::size_t>(slot)].get()) {
            // The position is read before the balloon is destroyed, because both effects still
            // need it.
            const engine::Vec3 above = right->transform().position() + kAbove;
            engine::world().destroy(*right);
            startRoutine(shell::ParticleManager::popParticle(above, kSplatRed));
            startRoutine(shell::ParticleManager::playParticle("blast", above));
        }
    }
    shell::QuestionAnswerAudio::playPositiveAudio();
    shell::AudioFx::playCorrectAudio();
    mascotYes();
    finishQuestion();
    closeAfter(kClosingWait, [this] { endQuestion(); });
}

// Hides the tapped balloon by colour and leaves the object and its place in btn_ alone, so the
// indices still hold. A number outside the balloons still gets the mascot's no and the return to
// idle.
void SynAntonyms::wrongAnswer(int number) {
    playMascot(shell::objects::kNo);
    if (number >= 0 && number < static_cast<int>(btn_.size())) {
        if (engine::GameObject* balloon = btn_[static_cast<std::size_t>(number)].get()) {
            if (engine::TextLabel* label = labelOf(*balloon)) label->setColor(kGone);
            if (auto* sprite = balloon->getComponent<engine::SpriteRenderer>()) {
                sprite->setColor(kGone);
            }
            startRoutine(shell::ParticleManager::popParticle(
                balloon->transform().position() + kAbove, kSplatRed));
        }
    }
    startRoutine(animIdle(), "animIdle");
}

// For refusals after the board was hidden: it is shown again before the skip. The template check
// in SetupQuestion comes before the hiding and calls skipQuestion directly.
void SynAntonyms::refuse(const std::string& why) {
    if (engine::GameObject* board = gameboard_.get()) board->setActive(true);
    skipQuestion(why);
}

void SynAntonyms::clearQuestion() {
    if (engine::GameObject* group = balloonGroup_.get()) engine::world().destroy(*group);
    balloonGroup_ = {};
}

void SynAntonyms::endQuestion() {
    sendQuestionOver(kAdPoints);
    if (engine::GameObject* board = gameboard_.get()) board->setActive(true);
    // Destroyed before the next question is asked, because SetupQuestion puts a new group into
    // balloonGroup_ and the old one would be left on the screen.
    if (engine::GameObject* group = balloonGroup_.get()) engine::world().destroy(*group);
    askNextQuestion();
}

}  // namespace games
