/*
 * Turns a press on a level-menu button into a call on the game that showed the menu. start() looks
 * the four games up once, gameFor() picks one by tap key, and onPointerDown() chooses the call
 * from btnTapped, so start() has to run before a press can have an effect.
 */
#include "games/numbers/equation/mathLevel.h"

#include "games/numbers/equation/MathAddGame.h"
#include "games/numbers/equation/MathAddMissingGame.h"
#include "games/numbers/equation/MathMiniusMissingGame.h"
#include "games/numbers/equation/MathMinusGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "shell/menus/SceneObjects.h"

namespace games {

void mathLevel::start() {
    engine::GameObject* manager = engine::world().find(shell::objects::kGameManager);
    gameManager_ = engine::refTo(manager);
    // Without the manager the game references stay unset, and a press ends in the log line of
    // onPointerDown().
    if (!manager) return;
    mathAddGame_ = engine::refTo(manager->getComponent<MathAddGame>());
    mathMissingAddGame_ = engine::refTo(manager->getComponent<MathAddMissingGame>());
    mathMinusGame_ = engine::refTo(manager->getComponent<MathMinusGame>());
    mathMissingMinusGame_ = engine::refTo(manager->getComponent<MathMiniusMissingGame>());
}

EquationGame* mathLevel::gameFor(const std::string& tapKey) const {
    if (tapKey == mathAddVariant().tapKey) return mathAddGame_.get();
    if (tapKey == mathAddMissingVariant().tapKey) return mathMissingAddGame_.get();
    if (tapKey == mathMinusVariant().tapKey) return mathMinusGame_.get();
    if (tapKey == mathMiniusMissingVariant().tapKey) return mathMissingMinusGame_.get();
    return nullptr;
}

void mathLevel::onPointerDown() {
    EquationGame* game = gameFor(currentGame);
    if (!game) {
        engine::Log::write("mathLevel: no game for " + currentGame);
        return;
    }
    // Any other button key falls through and does nothing.
    if (btnTapped == kNextLevelKey) {
        game->addLevel();
    } else if (btnTapped == kPlayAgainKey) {
        game->playAgain();
    }
}

}  // namespace games
