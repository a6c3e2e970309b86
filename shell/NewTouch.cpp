/*
 * Judges a press on an answer object by comparing its answerNumber with the correctAnswer of
 * AnswerVars on the manager object. onPointerDown switches the collider off, then takes the right
 * or the wrong path, each made of the game's reaction, answer audio, a sound effect and an
 * optional visual effect. spinCorrect and wrongAnswer reach the game through the route of
 * currentGame, and a step that returns false ends the press there.
 */
#include "shell/NewTouch.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/CircleCollider2D.h"
#include "platform/input/PointerInput.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "shell/AnswerVars.h"
#include "shell/AudioFx.h"
#include "shell/GameRegistry.h"
#include "shell/ParticleManager.h"
#include "shell/QuestionAnswerAudio.h"
#include "shell/QuestionGame.h"
#include "shell/RoutingTable.h"
#include "shell/menus/SceneObjects.h"

namespace shell {
namespace {

// Any kind but AnswerNumber yields numberBtn, None included, so callers test for None first.
int argumentOf(RouteArgument kind, const NewTouch& touch) {
    return kind == RouteArgument::AnswerNumber ? touch.answerNumber : touch.numberBtn;
}

}  // namespace

void NewTouch::start() {
    engine::GameObject* manager = engine::world().find(objects::kGameManager);
    gameManager_ = engine::refTo(manager);
    const Route* route = routeFor(currentGame);
    if (manager && route) game_ = engine::refTo(GameRegistry::find(*manager, route->game));
}

QuestionGame* NewTouch::routedGame(const Route& route, const char* call) {
    // The game of the tap key as it stands now (a game may set the key after adding this).
    if (!game_ || game_->className() != route.game) {
        // Reached when no game is cached or the key now routes to another class; the result is
        // cached for the next call.
        engine::GameObject* manager = gameManager_.get();
        game_ = engine::refTo(manager ? GameRegistry::find(*manager, route.game) : nullptr);
    }
    QuestionGame* game = game_.get();
    if (!game) {
        engine::Log::write("NewTouch: no " + std::string(route.game) + " on GameManager for " +
                           call);
    }
    return game;
}

bool NewTouch::spinCorrect() {
    const Route* route = routeFor(currentGame);
    // A key without a route has no game to tell, and true lets the press go on to its sounds;
    // false means that the routed game is missing.
    if (!route) return true;
    QuestionGame* game = routedGame(*route, "spinCorrect");
    if (!game) return false;
    if (route->spinArgument == RouteArgument::None) {
        game->spinCorrect();
    } else {
        game->spinCorrect(argumentOf(route->spinArgument, *this));
    }
    return true;
}

bool NewTouch::wrongAnswer() {
    const Route* route = routeFor(currentGame);
    if (!route) return true;
    QuestionGame* game = routedGame(*route, "wrongAnswer");
    if (!game) return false;
    if (route->wrongArgument == RouteArgument::None) {
        game->wrongAnswer();
    } else {
        game->wrongAnswer(argumentOf(route->wrongArgument, *this));
    }
    return true;
}

void NewTouch::onPointerDown() {
    // The object answers once, unless its game switches the collider on again.
    if (colliderFor(currentGame) == ColliderKind::Circle) {
        if (auto* circle = gameObject().getComponent<engine::CircleCollider2D>()) {
            circle->setEnabled(false);
        }
    } else if (auto* box = gameObject().getComponent<engine::BoxCollider2D>()) {
        box->setEnabled(false);
    }

    engine::GameObject* manager = gameManager_.get();
    AnswerVars* vars = manager ? manager->getComponent<AnswerVars>() : nullptr;
    if (!vars) {
        engine::Log::write(manager ? "NewTouch: no AnswerVars on GameManager"
                                   : "NewTouch: no GameManager");
        return;
    }
    answerVars2_ = engine::refTo(vars);
    // Read at the press, not in start, so the answer of the current question counts. With
    // answerNumber 7 and correctAnswer 7 the right path runs; with correctAnswer 8, the wrong one.
    correctAnswer_ = vars->correctAnswer;
    // The answer number beside the right answer this press is judged by.
    engine::Log::write(std::to_string(answerNumber) + " " + std::to_string(correctAnswer_));

    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Log::write("NewTouch: no camera");
        return;
    }
    const engine::Vec2 screen = engine::PointerInput::get().screenPosition();
    const engine::Vec3 touchPoint = camera->screenToWorldPoint({screen.x, screen.y, 0});

    const Route* route = routeFor(currentGame);
    if (answerNumber == correctAnswer_) {
        // The game reacts first on this path, so when the routed game is missing a right answer
        // makes no sound.
        if (!spinCorrect()) return;
        if (!QuestionAnswerAudio::playPositiveAudio()) return;
        if (!AudioFx::playCorrectAudio()) return;
        if (route && route->burst) {
            startRoutine(ParticleManager::playParticle("blastfast", touchPoint), "blastfast");
        }
    } else {
        // The order differs from the right path: both sounds come before the game's reaction, and
        // wrongAnswer is not called if either returns false.
        if (!QuestionAnswerAudio::playNegativeAudio()) return;
        if (!AudioFx::playWrongAudio()) return;
        if (!wrongAnswer()) return;
        if (route && route->drop) {
            // The move is relative to where the object stands: from y 2 it ends at y -4.
            engine::Tween::moveBy(gameObject(), {{"y", -6}, {"time", 1}});
        }
    }
}

}  // namespace shell
