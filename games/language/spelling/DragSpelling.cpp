/*
 * Moves a letter tile with the pointer and passes its release to the spelling game. The offset
 * taken on press is used by every drag step, so a press has to come first.
 */
#include "games/language/spelling/DragSpelling.h"

#include "games/language/spelling/SpellingGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "shell/drag/FingerFollow.h"
#include "shell/drag/PieceRules.h"
#include "shell/menus/SceneObjects.h"

namespace games {

void DragSpelling::awake() {
    shell::drag::drawAboveScenery(gameObject());
}

// Without a manager or a SpellingGame on it the reference is empty, and a release then does
// nothing.
void DragSpelling::start() {
    engine::GameObject* manager = engine::world().find(shell::objects::kGameManager);
    gameManager_ = engine::refTo(manager);
    spellingGame_ = engine::refTo(manager ? manager->getComponent<SpellingGame>() : nullptr);
}

void DragSpelling::onPointerDown() {
    offset_ = shell::drag::gripOffset(transform(), screenPoint_.z);
}

void DragSpelling::onPointerDrag() {
    transform().setPosition(shell::drag::followPoint(offset_, screenPoint_.z));
}

void DragSpelling::onPointerUp() {
    if (SpellingGame* game = spellingGame_.get()) game->checkPosition(spriteNumber);
}

}  // namespace games
