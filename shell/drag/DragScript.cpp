/*
 * Looks up the punctuation game once at start, then turns press, drag and release into a grip
 * offset, a new position and a drop.
 */
#include "shell/drag/DragScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "shell/GameRegistry.h"
#include "shell/QuestionGame.h"
#include "shell/drag/FingerFollow.h"
#include "shell/drag/PunctuationDropTarget.h"
#include "shell/menus/SceneObjects.h"

namespace shell {

void DragScript::start() {
    gameManager = engine::refTo(engine::world().find(shell::objects::kGameManager));
    if (engine::GameObject* manager = gameManager.get()) {
        punctuation =
            engine::refTo(GameRegistry::find(*manager, PunctuationDropTarget::kGameClassName));
    }
}

// The stored type, QuestionGame, does not declare the drop test, so this casts across to the other
// base; an empty reference or a game without that base gives null.
PunctuationDropTarget* DragScript::punctuationGame() const {
    return dynamic_cast<PunctuationDropTarget*>(punctuation.get());
}

void DragScript::onPointerDown() {
    offset = drag::gripOffset(transform(), screenPoint.z);
}

void DragScript::onPointerDrag() {
    transform().setPosition(drag::followPoint(offset, screenPoint.z));
}

void DragScript::onPointerUp() {
    engine::Log::write("sticker placed");
    if (PunctuationDropTarget* game = punctuationGame()) game->dropPunctuation(spriteNumber);
    // Runs after the game's own drop test, so the callback sees the piece wherever that test left
    // it.
    if (onRelease) onRelease(*this);
}

}  // namespace shell
