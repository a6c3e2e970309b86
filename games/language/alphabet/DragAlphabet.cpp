#include "games/language/alphabet/DragAlphabet.h"

#include "games/language/alphabet/AlphabetOrder.h"
#include "games/language/alphabet/CardColumn.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/PointerInput.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "shell/menus/SceneObjects.h"

namespace games {

void DragAlphabet::start() {
    engine::GameObject* manager = engine::world().find(shell::objects::kGameManager);
    gameManager = engine::refTo(manager);
    alpabetOrder = engine::refTo(manager ? manager->getComponent<AlphabetOrder>() : nullptr);
}

engine::Vec3 DragAlphabet::pointerWorldPoint() const {
    const engine::Vec2 screen = engine::PointerInput::get().screenPosition();
    return engine::Camera::mainView().screenToWorldPoint({screen.x, screen.y, screenPoint.z});
}

void DragAlphabet::onPointerDown() {
    // A card still gliding into a slot stays under the finger that takes it.
    engine::Tween::stop(gameObject());
    offset = transform().position() - pointerWorldPoint();
}

void DragAlphabet::onPointerDrag() {
    const engine::Vec3 p = pointerWorldPoint() + offset;
    transform().setPosition({alphabet::kColumnX, p.y, 0});
    if (AlphabetOrder* game = alpabetOrder.get()) game->dragRect(rectId);
}

void DragAlphabet::onPointerUp() {
    if (AlphabetOrder* game = alpabetOrder.get()) game->dropRect(rectId);
}

}  // namespace games
