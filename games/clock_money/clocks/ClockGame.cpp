/*
 * Opens and closes a clock question: the board is hidden while the question's parent object is up
 * and shown again when it ends or is refused.
 */
#include "games/clock_money/clocks/ClockGame.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "shell/menus/SceneObjects.h"

namespace games::clock_money {
namespace {

constexpr float kAdPoints = 1.0f;

}  // namespace

engine::GameObject& ClockGame::beginQuestion(const char* parentName) {
    engine::World& w = engine::world();
    if (engine::GameObject* open = allObject_.get(); open && !open->isPendingDestroy()) {
        // Stopped before the old question goes, so that its closing routine cannot carry on into
        // the new one.
        stopRoutine(kClosingRoutine);
        w.destroy(*open);
    }
    // Found by name only while active, so the hidden board is kept until it is shown again.
    if (engine::GameObject* board = w.find(shell::objects::kGameboard)) gameboard_ = board->ref();
    if (engine::GameObject* board = gameboard_.get()) board->setActive(false);
    engine::GameObject& parent = w.createObject(parentName);
    allObject_ = parent.ref();
    return parent;
}

void ClockGame::refuseQuestion(const std::string& why) {
    // `beginQuestion` may already have hidden the board, so it is shown again before the question
    // is skipped.
    if (engine::GameObject* board = gameboard_.get()) board->setActive(true);
    skipQuestion(why);
}

void ClockGame::clearQuestion() {
    if (engine::GameObject* parent = allObject_.get()) engine::world().destroy(*parent);
    allObject_ = {};
}

void ClockGame::endQuestion() {
    sendQuestionOver(kAdPoints);
    if (engine::GameObject* board = gameboard_.get()) board->setActive(true);
    if (engine::GameObject* parent = allObject_.get()) engine::world().destroy(*parent);
    // Cleared before the next question is asked, so `beginQuestion` finds no open one to stop and
    // destroy.
    allObject_ = {};
    askNextQuestion();
}

}  // namespace games::clock_money
