#include "games/language/spelling/DragSpelling.h"

#include "games/language/spelling/SpellingGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/PointerInput.h"
#include "platform/render/Camera.h"
#include "shell/menus/SceneObjects.h"

namespace games {

void DragSpelling::start() {
    engine::GameObject* manager = engine::world().find(shell::objects::kGameManager);
    gameManager_ = engine::refTo(manager);
    spellingGame_ = engine::refTo(manager ? manager->getComponent<SpellingGame>() : nullptr);
}

engine::Vec3 DragSpelling::pointerWorldPoint() const {
    const engine::Vec2 screen = engine::PointerInput::get().screenPosition();
    return engine::Camera::mainView().screenToWorldPoint({screen.x, screen.y, screenPoint_.z});
}

void DragSpelling::onPointerDown() {
    offset_ = transform().position() - pointerWorldPoint();
}

void DragSpelling::onPointerDrag() {
    transform().setPosition(pointerWorldPoint() + offset_);
}

void DragSpelling::onPointerUp() {
    if (SpellingGame* game = spellingGame_.get()) game->checkPosition(spriteNumber);
}

}  // namespace games
