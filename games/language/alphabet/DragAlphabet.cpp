/*
 * Turns pointer events on one word card into vertical movement and passes them to AlphabetOrder by
 * slot number.
 */
#include "games/language/alphabet/DragAlphabet.h"

#include "games/language/alphabet/AlphabetOrder.h"
#include "games/language/alphabet/CardColumn.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"
#include "shell/drag/FingerFollow.h"
#include "shell/drag/PieceRules.h"
#include "shell/menus/SceneObjects.h"

namespace games {

void DragAlphabet::awake() {
    shell::drag::drawAboveScenery(gameObject());
}

void DragAlphabet::start() {
    engine::GameObject* manager = engine::world().find(shell::objects::kGameManager);
    gameManager = engine::refTo(manager);
    // Without a manager or an AlphabetOrder on it the reference is null; the card then still
    // follows the pointer but is neither swapped nor settled.
    alpabetOrder = engine::refTo(manager ? manager->getComponent<AlphabetOrder>() : nullptr);
}

void DragAlphabet::onPointerDown() {
    // A card still gliding into a slot stays under the finger that takes it.
    engine::Tween::stop(gameObject());
    // Taken after the glide is stopped, so the offset fits the height at which the card is held.
    offset = shell::drag::gripOffset(transform(), screenPoint.z);
}

void DragAlphabet::onPointerDrag() {
    const engine::Vec3 p = shell::drag::followPoint(offset, screenPoint.z);
    transform().setPosition({alphabet::kColumnX, p.y, 0});
    if (AlphabetOrder* game = alpabetOrder.get()) game->dragRect(rectId);
}

void DragAlphabet::onPointerUp() {
    // rectId is the current slot, as dragRect updates it at each swap.
    if (AlphabetOrder* game = alpabetOrder.get()) game->dropRect(rectId);
}

}  // namespace games
