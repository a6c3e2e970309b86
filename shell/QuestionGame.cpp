/*
 * Gives the mini-games their common steps: finding the scene's services, moving the mascot, and
 * passing control back to the scheduler. The services are cached by start and looked up afresh by
 * gatherServices, and the other methods work with what was found last. Every delayed step runs as
 * a routine on this component, which lets dropQuestion cancel them all together.
 */
#include "shell/QuestionGame.h"

#include <string>
#include <utility>

#include "platform/core/World.h"
#include "platform/message/MessageDispatcher.h"
#include "platform/render/Animator.h"
#include "shell/AnswerVars.h"
#include "shell/GameDecider.h"

namespace shell {
namespace {

constexpr float kBackToIdle = 1.0f;

// `then` is taken by value so that it lives in the routine for the whole wait. If the routine is
// stopped before the time is up, it is not called.
engine::Routine waitThen(float seconds, std::function<void()> then) {
    co_await engine::WaitSeconds{seconds};
    then();
}

}  // namespace

void QuestionGame::spinCorrect() {
    logLine("has no spinCorrect()");
}
void QuestionGame::spinCorrect(int) {
    logLine("has no spinCorrect(int)");
}
void QuestionGame::wrongAnswer() {
    logLine("has no wrongAnswer()");
}
void QuestionGame::wrongAnswer(int) {
    logLine("has no wrongAnswer(int)");
}

void QuestionGame::dropQuestion() {
    // Must come before clearQuestion: a closing wait left running could still act on the removed
    // question or ask another one.
    stopAllRoutines();
    clearQuestion();
    // Stopping the routines also stopped a pending animIdle, so without this line the mascot could
    // stay in "Yes" or "No".
    playMascot(objects::kIdle);
}

void QuestionGame::start() {
    // Start-up caching: what is missing now is reported when a question needs it.
    gameManager_ = engine::refTo(engine::world().find(objects::kGameManager));
    // Without a manager the two references below keep what an earlier gatherServices stored, as
    // SetupQuestion may run before start.
    if (engine::GameObject* manager = gameManager_.get()) {
        decider_ = engine::refTo(manager->getComponent<GameDecider>());
        answerVars_ = engine::refTo(manager->getComponent<AnswerVars>());
    }
    engine::GameObject* character = engine::world().find(objects::kCharacterAvatar);
    mascot_ = engine::refTo(character ? character->getComponent<engine::Animator>() : nullptr);
    playMascot(objects::kIdle);
}

// Looks up every service whatever `needs` says; the flags only decide which absence makes the call
// fail.
bool QuestionGame::gatherServices(unsigned needs) {
    engine::World& w = engine::world();
    engine::GameObject* manager = w.find(objects::kGameManager);
    gameManager_ = engine::refTo(manager);
    decider_ = engine::refTo(manager ? manager->getComponent<GameDecider>() : nullptr);
    answerVars_ = engine::refTo(manager ? manager->getComponent<AnswerVars>() : nullptr);
    engine::GameObject* character = w.find(objects::kCharacterAvatar);
    mascot_ = engine::refTo(character ? character->getComponent<engine::Animator>() : nullptr);

    std::string missing;
    const auto lack = [&missing](const char* what) {
        missing += missing.empty() ? "no " : ", no ";
        missing += what;
    };
    // A missing manager is reported once instead of once for each of its components. If the
    // manager exists without AnswerVars and the avatar is absent, the text is "no AnswerVars on
    // GameManager, no CharacterAvatarUI; no question set up".
    if ((needs & (kNeedDecider | kNeedAnswerVars)) && !manager) {
        lack("GameManager");
    } else {
        if ((needs & kNeedDecider) && !decider_) lack("GameDecider on GameManager");
        if ((needs & kNeedAnswerVars) && !answerVars_) lack("AnswerVars on GameManager");
    }
    if ((needs & kNeedMascot) && !mascot_) {
        lack(character ? "Animator on CharacterAvatarUI" : "CharacterAvatarUI");
    }
    if (missing.empty()) return true;
    logLine(missing + "; no question set up");
    return false;
}

engine::GameObject* QuestionGame::gameManager() const {
    return gameManager_.get();
}
GameDecider* QuestionGame::decider() const {
    return decider_.get();
}
AnswerVars* QuestionGame::answerVars() const {
    return answerVars_.get();
}
engine::Animator* QuestionGame::mascot() const {
    return mascot_.get();
}

void QuestionGame::playMascot(std::string_view state) {
    if (engine::Animator* anim = mascot_.get()) anim->play(state);
}

void QuestionGame::mascotYes() {
    playMascot(objects::kYes);
    startRoutine(animIdle(), "animIdle");
}

void QuestionGame::mascotNo() {
    playMascot(objects::kNo);
    startRoutine(animIdle(), "animIdle");
}

engine::Routine QuestionGame::animIdle() {
    co_await engine::WaitSeconds{kBackToIdle};
    playMascot(objects::kIdle);
}

void QuestionGame::finishQuestion() {
    if (GameDecider* d = decider_.get()) {
        d->finishQuestion();
    } else {
        logLine("no GameDecider");
    }
}

// Make this the last step of a closing action: before asking, the scheduler drops the previous
// question, which stops this game's routines, including the one that may be making this call.
void QuestionGame::askNextQuestion() {
    if (GameDecider* d = decider_.get()) {
        d->decideWhichGame();
    } else {
        logLine("no GameDecider");
    }
}

void QuestionGame::skipQuestion(const std::string& why) {
    logLine(why + "; question skipped");
    clearQuestion();
    // The game is passed as a parameter, not captured: parameters are copied into the routine,
    // while captures would vanish with the temporary lambda before the frame wait ends.
    startRoutine(
        [](QuestionGame* game) -> engine::Routine {
            co_await engine::WaitFrame{};
            game->askNextQuestion();
        }(this),
        kSkipRoutine);
}

void QuestionGame::sendQuestionOver(float adPoints) {
    engine::MessageDispatcher::get().send(std::string(messages::kQuestionOver), adPoints,
                                          &gameObject());
}

// `close` runs only if the wait completes. After closeAfter(3.0f, ...), a dropQuestion at 2 s
// stops the routine and `close` is never called, so it must not hold work that has to happen in
// any case.
void QuestionGame::closeAfter(float seconds, std::function<void()> close) {
    startRoutine(waitThen(seconds, std::move(close)), kClosingRoutine);
}

void QuestionGame::logLine(const std::string& text) const {
    engine::Log::write(std::string(className()) + ": " + text);
}

}  // namespace shell
