#include "shell/drag/DragScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/PointerInput.h"
#include "platform/render/Camera.h"
#include "shell/GameRegistry.h"
#include "shell/QuestionGame.h"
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

engine::Vec3 DragScript::pointerWorldPoint() const {
    const engine::Vec2 screen = engine::PointerInput::get().screenPosition();
    return engine::Camera::mainView().screenToWorldPoint({screen.x, screen.y, screenPoint.z});
}

PunctuationDropTarget* DragScript::punctuationGame() const {
    return dynamic_cast<PunctuationDropTarget*>(punctuation.get());
}

void DragScript::onPointerDown() {
    offset = transform().position() - pointerWorldPoint();
}

void DragScript::onPointerDrag() {
    transform().setPosition(pointerWorldPoint() + offset);
}

void DragScript::onPointerUp() {
    engine::Log::write("sticker placed");
    if (PunctuationDropTarget* game = punctuationGame()) game->dropPunctuation(spriteNumber);
    if (onRelease) onRelease(*this);
}

}  // namespace shell
