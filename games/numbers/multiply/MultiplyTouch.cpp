/*
 * Judges one press on an answer object against the number the game manager holds at that moment.
 * start keeps references to the manager and its MultiplyGame, and the press handler reaches
 * everything through them, so start has to run first.
 */
#include "games/numbers/multiply/MultiplyTouch.h"

#include "games/numbers/multiply/MultiplyGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider2D.h"
#include "shell/AnswerVars.h"
#include "shell/AudioFx.h"
#include "shell/QuestionAnswerAudio.h"
#include "shell/menus/SceneObjects.h"

namespace games {

void MultiplyTouch::start() {
    engine::GameObject* manager = engine::world().find(shell::objects::kGameManager);
    gameManager_ = engine::refTo(manager);
    multiplyGame_ = engine::refTo(manager ? manager->getComponent<MultiplyGame>() : nullptr);
}

void MultiplyTouch::onPointerDown() {
    // Done before the early returns, so the box is off even when the press ends without a verdict.
    if (auto* box = gameObject().getComponent<engine::BoxCollider2D>()) box->setEnabled(false);
    engine::GameObject* manager = gameManager_.get();
    auto* vars = manager ? manager->getComponent<shell::AnswerVars>() : nullptr;
    answerVars2_ = engine::refTo(vars);
    if (!vars) {
        engine::Log::write("MultiplyTouch: no AnswerVars on GameManager");
        return;
    }
    // Read at each press, so an answer changed since start is the one that counts.
    correctAnswer_ = vars->correctAnswer;
    if (answerNumber == correctAnswer_) {
        if (currentGame == "multiply") {
            MultiplyGame* game = multiplyGame_.get();
            if (!game) {
                engine::Log::write("MultiplyTouch: no MultiplyGame on GameManager");
                // Leaves before the sounds too; a match under another tap key skips the spin but
                // still plays both.
                return;
            }
            game->spinCorrect();
        }
        shell::QuestionAnswerAudio::playPositiveAudio();
        shell::AudioFx::playCorrectAudio();
    } else {
        shell::QuestionAnswerAudio::playNegativeAudio();
        shell::AudioFx::playWrongAudio();
    }
}

}  // namespace games
