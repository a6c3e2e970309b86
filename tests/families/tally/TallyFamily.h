/*
 * Builds a complete game family from one class and a few constant tables, which tallyFamily()
 * bundles for registration. A question creates three buttons under one group object, and each
 * button carries the tap key and its own number. A right answer leads through spinCorrect() to the
 * removal of the group and the next question, while a wrong one leaves the question open. The
 * tables refer to the game by its class name and to taps and prompts by their keys, so these
 * strings must agree.
 */
#pragma once
// A small game family that lives only in the tests: one tap game, "TallyGame", with its own
// category, tap key and prompt key, registered through GameRegistry::addFamily and nothing else.
// It shows three answer buttons; the right one is drawn at each question.
#include <array>
#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/AnswerVars.h"
#include "shell/GameFamily.h"
#include "shell/GameRegistry.h"
#include "shell/NewTouch.h"
#include "shell/QuestionAnswerAudio.h"
#include "shell/QuestionGame.h"
#include "shell/QuestionManager.h"

namespace tally {

inline constexpr int kCategory = 21;
inline constexpr std::string_view kTapKey = "tallyGame";
inline constexpr std::string_view kPromptKey = "tallyGame";

class TallyGame : public shell::QuestionGame {
  public:
    static constexpr std::string_view kClassName = "TallyGame";
    std::string_view className() const override { return kClassName; }
    using QuestionGame::spinCorrect;
    using QuestionGame::wrongAnswer;

    // Without its services the question is not built at all. Otherwise the answer is drawn and
    // stored first, then the prompt is queued and played, and the buttons come last.
    void SetupQuestion() override {
        if (!gatherServices()) return;
        engine::World& w = engine::world();
        // The buttons become children of this one object, so clearQuestion() has a single thing to
        // destroy.
        engine::GameObject& group = w.createObject("tally group");
        group_ = group.ref();
        right_ = engine::Random::range(0, 3);
        answerVars()->correctAnswer = right_;
        shell::QuestionManager::setQuestionText("Tap the tally");
        shell::QuestionAnswerAudio::queQuestion(kPromptKey);
        startRoutine(shell::QuestionAnswerAudio::playQuestion(), "playQuestion");
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& button = w.createObject("tally " + std::to_string(i));
            button.transform().setParent(&group.transform());
            // The centres lie at x = 2.5, 5 and 7.5 for i = 0, 1 and 2.
            button.transform().setPosition({2.5f + 2.5f * static_cast<float>(i), 3, 0});
            button.addComponent<engine::SpriteRenderer>(
                engine::Sprite::solid("tally", 100, 100, engine::Color::white()));
            button.addComponent<engine::BoxCollider2D>();
            auto& touch = button.addComponent<shell::NewTouch>();
            touch.currentGame = std::string(kTapKey);
            touch.answerNumber = i;
            buttons_[static_cast<std::size_t>(i)] = button.ref();
        }
    }
    void spinCorrect() override {
        mascotYes();
        finishQuestion();
        // The order matters: "question over" goes out while the group still stands, and the group
        // is removed before the next question is asked. Asked earlier, a new question of this game
        // would store its group in group_ and clearQuestion() would destroy that one.
        closeAfter(1.0f, [this] {
            sendQuestionOver(1.0f);
            clearQuestion();
            askNextQuestion();
        });
    }
    void wrongAnswer() override { mascotNo(); }

    // at() throws for a number outside 0 to 2.
    engine::GameObject* button(int i) const {
        return buttons_.at(static_cast<std::size_t>(i)).get();
    }
    int right() const { return right_; }

  protected:
    void clearQuestion() override {
        // The reference is empty when no question was built, and then there is nothing to destroy.
        if (engine::GameObject* group = group_.get()) engine::world().destroy(*group);
        group_ = {};
    }

  private:
    engine::Ref<engine::GameObject> group_;
    std::array<engine::Ref<engine::GameObject>, 3> buttons_;
    int right_ = 0;
};

inline constexpr std::array<shell::GameByDraw, 1> kGames{{{0, 0, TallyGame::kClassName}}};
inline constexpr std::array<shell::CategoryRow, 1> kCategories{
    {{kCategory, "tallies", false, 0, 0, kGames}}};
inline constexpr std::array<shell::Route, 1> kRoutes{
    {{kTapKey, TallyGame::kClassName, shell::RouteArgument::None, shell::RouteArgument::None,
      shell::ColliderKind::Box, true, false}}};
inline constexpr std::array<shell::PromptRow, 1> kPrompts{
    {{kPromptKey, {"audio/questions/what-is-the-missing-number"}}}};

// The family is a local static, built at the first call, so every caller gets a reference to the
// same object.
inline const shell::GameFamily& tallyFamily() {
    static const shell::GameFamily family{
        .name = "tally",
        .registerGames = [] { shell::GameRegistry::add<TallyGame>(); },
        .setUpContent = nullptr,
        .categories = kCategories,
        .routes = kRoutes,
        .prompts = kPrompts,
    };
    return family;
}

}  // namespace tally
