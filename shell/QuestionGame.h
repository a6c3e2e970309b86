#pragma once
// What the question cycle knows of a mini-game, and the services every game shares. Every game
// class is one component on the "GameManager" object of the game scene, derives from
// QuestionGame, names itself by its class name and is registered by its family (GameFamily.h).
//
//   class MathAddGame : public shell::QuestionGame {
//   public:
//       static constexpr std::string_view kClassName = "MathAddGame";
//       std::string_view className() const override { return kClassName; }
//       void SetupQuestion() override;
//       void spinCorrect() override;
//       void wrongAnswer() override;
//   };
//
//   void MathAddGame::SetupQuestion() {
//       if (!gatherServices()) return;            // logged; nothing built
//       ...build under one parent, answerVars()->correctAnswer = ...
//   }
//   void MathAddGame::spinCorrect() {
//       mascotYes();                              // "Yes", back to "Idle" 1 s later
//       finishQuestion();
//       closeAfter(3.0f, [this] { sendQuestionOver(1.0f); clearQuestion(); askNextQuestion(); });
//   }
//
// SetupQuestion is called by GameDecider::decideWhichGame, possibly before the game's own
// start() has run. spinCorrect and wrongAnswer are called by NewTouch after the tapped object's
// collider was switched off; the routing table decides which of the two forms (without an
// argument, or with the tapped object's answer number or index) a tap key reaches. A game
// overrides the forms its taps use; a form it does not override writes a log line and does
// nothing. A game that overrides one form of a pair should add `using QuestionGame::spinCorrect;`
// (and the same for wrongAnswer) so that the other form stays visible.
//
// Drag games (and any game whose answers a NewTouch does not carry) override childMoves so that
// the scripted player can play them as a child would.
//
// One question is open at a time. Before the scheduler asks a new question it drops the one it
// asked last (dropQuestion), whichever game that was and whether or not it has ended: every
// routine of that game stops (its closing wait, streams, spell-back, prompt) and its
// clearQuestion removes whatever the question put on screen. A game whose question builds
// anything overrides clearQuestion:
//
//   void MathAddGame::clearQuestion() {
//       if (engine::GameObject* q = question_.get()) engine::world().destroy(*q);
//   }
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "shell/autoplay/ChildMove.h"
#include "shell/menus/SceneObjects.h"

namespace engine {
class Animator;
}

namespace shell {

class AnswerVars;
class GameDecider;

class QuestionGame : public engine::Component {
  public:
    // The class name the game registers under ("MathAddGame", "CoinCoutingGame", ...).
    virtual std::string_view className() const = 0;

    // Sets up one question and returns at once.
    virtual void SetupQuestion() = 0;

    virtual void spinCorrect();
    virtual void spinCorrect(int number);
    virtual void wrongAnswer();
    virtual void wrongAnswer(int number);

    // The moves a child would make now on this game's open question, right ones and wrong ones
    // (the player picks among them); empty when the game has nothing to play or its answers are
    // taps on NewTouch objects, which the player finds by itself.
    virtual std::vector<ChildMove> childMoves() { return {}; }

    // Drops this game's question entirely, open or already ended: stops every routine of this
    // component, calls clearQuestion and shows the mascot idle. The scheduler calls it before
    // it asks the next question, so no object or routine of this question outlives it.
    void dropQuestion();

    // Caches the services it finds and shows the mascot idle. A game that overrides start
    // calls this one.
    void start() override;

  protected:
    // Removes every object of this game's question (answers, menus, score screens), or does
    // nothing when none is there; dropQuestion has stopped the game's routines before. It may
    // run right after the game's own end removed the question, so it must accept objects that
    // are gone or already being destroyed. The scheduler shows "gameboard" again afterwards.
    virtual void clearQuestion() {}

    // The services a game needs before it builds anything.
    enum Need : unsigned {
        kNeedDecider = 1,     // GameDecider on "GameManager"
        kNeedAnswerVars = 2,  // AnswerVars on "GameManager"
        kNeedMascot = 4,      // "CharacterAvatarUI" with its Animator
        kNeedAll = kNeedDecider | kNeedAnswerVars | kNeedMascot,
    };
    // Finds "GameManager", its GameDecider and AnswerVars, and the mascot with its Animator.
    // When one that `needs` names is missing it writes one log line naming the game and all
    // that is missing ("MathAddGame: no AnswerVars on GameManager, no mascot") and returns
    // false: the caller builds nothing.
    bool gatherServices(unsigned needs = kNeedAll);

    // A component a family shares on "GameManager" (NumberScore, mathLevel), or nullptr with a
    // log line naming the game and `name`.
    template <class Shared>
    Shared* sharedOnManager(std::string_view name) {
        engine::GameObject* manager = gameManager();
        Shared* shared = manager ? manager->getComponent<Shared>() : nullptr;
        if (!shared) logLine("no " + std::string(name) + " on GameManager");
        return shared;
    }

    // The services as found last; nullptr when missing.
    engine::GameObject* gameManager() const;
    GameDecider* decider() const;
    AnswerVars* answerVars() const;
    engine::Animator* mascot() const;

    // Plays a mascot state ("Idle", "Yes", "No"); nothing without a mascot.
    void playMascot(std::string_view state);
    // "Yes" or "No", then back to "Idle" after 1 s (the routine "animIdle").
    void mascotYes();
    void mascotNo();
    engine::Routine animIdle();

    // GameDecider::finishQuestion and GameDecider::decideWhichGame; a missing scheduler is
    // logged.
    void finishQuestion();
    void askNextQuestion();
    // Content this game cannot ask (a row too long for its layout, a picture missing, ...):
    // one log line "<class name>: <why>; question skipped", clearQuestion removes whatever this
    // game built, and the next question is asked a frame later (the routine "skipQuestion"), so
    // a category whose content is all refused never loops within a frame.
    void skipQuestion(const std::string& why);
    static constexpr const char* kSkipRoutine = "skipQuestion";

    // "QUESTIONOVER" with the question's ad points, sent by this game's object.
    void sendQuestionOver(float adPoints);
    // The closing wait: after `seconds` of game time `close` runs (the routine
    // "delayedDestroyObjects", which ends with this component).
    void closeAfter(float seconds, std::function<void()> close);
    static constexpr const char* kClosingRoutine = "delayedDestroyObjects";

    // "<class name>: <text>" to the developer log.
    void logLine(const std::string& text) const;

  private:
    engine::Ref<engine::GameObject> gameManager_;
    engine::Ref<GameDecider> decider_;
    engine::Ref<AnswerVars> answerVars_;
    engine::Ref<engine::Animator> mascot_;
};

}  // namespace shell
