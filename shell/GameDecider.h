#pragma once
// The question scheduler on the "GameManager" object of the game scene. At start it collects
// the game components of its object and asks the first question; every later question is
// asked by calling decideWhichGame (the game whose question ended, a play-again or level-menu
// button, the ad scheduler after an advert). Each call reads the category from MainAppManager,
// draws a game as the category table says (a category first, in play-all mode) and calls its
// SetupQuestion. It neither checks nor clears a question still on screen: a call while one is
// open sets up a second question beside it.
#include <array>
#include <span>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/message/Event.h"

namespace shell {

class QuestionGame;

class GameDecider : public engine::Component {
  public:
    // Raised by startQuestion (end of every decideWhichGame that set up a game) and by
    // finishQuestion (a game's question answered right). attach/detach subscribe and unsubscribe.
    using QuestionFired = engine::Event<>;
    static QuestionFired& OnQuestionFired();
    static QuestionFired& OnQuestionFinished();

    // Set at every play-all draw and cleared once after the first question at start.
    static bool playAll;

    // The 31 game classes the scheduler collects, in its field order.
    static constexpr std::size_t kGameCount = 31;
    static std::span<const std::string_view, kGameCount> gameClasses();

    void onEnable() override;
    void start() override;

    // Asks the next question.
    void decideWhichGame();
    void finishQuestion();
    void startQuestion();

    // The category of the question last asked (the drawn one in play-all mode).
    int randomGame() const { return randomGame_; }

  private:
    void collectGames();
    QuestionGame* game(std::string_view className) const;

    std::array<engine::Ref<QuestionGame>, kGameCount> games_{};
    bool collected_ = false;
    int randomGame_ = 0;
    engine::Ref<engine::GameObject> gameboard_;
};

}  // namespace shell
