#pragma once
// The question scheduler on the "GameManager" object of the game scene. At start it asks the
// first question; every later question is asked by calling decideWhichGame (the game whose
// question ended, a play-again or level-menu button, the ad scheduler after an advert). Each
// call reads the category from MainAppManager, draws a game as the category table says (a
// category first, in play-all mode), finds that game among the game components of its object
// (GameRegistry::find: it keeps no list of games of its own) and calls its SetupQuestion.
//
// One question at a time: before it sets up the drawn game, the game it asked last drops its
// question (QuestionGame::dropQuestion: every routine of that game stopped, every object of
// the question removed) and "gameboard" is shown again, so a call while a question is still
// open (an advert closing over it) replaces that question, whichever games the two are.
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

    void onEnable() override;
    void start() override;

    // Asks the next question.
    void decideWhichGame();
    void finishQuestion();
    void startQuestion();

    // The category of the question last asked (the drawn one in play-all mode).
    int randomGame() const { return randomGame_; }
    // The game whose question was set up last (empty before the first or once it is gone).
    QuestionGame* openGame() const;

  private:
    void dropOpenQuestion();

    engine::Ref<QuestionGame> openGame_;
    int randomGame_ = 0;
    engine::Ref<engine::GameObject> gameboard_;
};

}  // namespace shell
