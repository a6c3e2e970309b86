/*
 * Fills in what a MultiplyGame needs before its first question: the tile template's name and two
 * picture lists, set on every such component found on the manager.
 */
#include "games/numbers/multiply/MultiplyContent.h"

#include <initializer_list>

#include "games/numbers/NumberTile.h"
#include "games/numbers/multiply/MultiplyGame.h"
#include "platform/core/GameObject.h"
#include "platform/render/Resources.h"

namespace games {
namespace {

engine::SpriteList pictures(std::initializer_list<const char*> names) {
    engine::SpriteList list;
    for (const char* name : names)
        list.add(engine::pictureOr(name, 80, 80, engine::Color::white()));
    return list;
}

}  // namespace

void setUpMultiplyContent(engine::GameObject& gameManager) {
    registerNumberTile();
    for (MultiplyGame* game : gameManager.getComponents<MultiplyGame>()) {
        // MultiplyGame picks these by position, so a changed order would swap the signs and the
        // dot.
        game->spriteList = pictures({"numbers/sign-times", "numbers/sign-equals", "numbers/dot"});
        // The game draws an index from 0 to 3, so fewer than four entries would leave some
        // questions without shapes.
        game->shapeList = pictures({"numbers/shape-circle", "numbers/shape-square",
                                    "numbers/shape-hexagon", "numbers/shape-flower"});
        game->btnPrefabs = kNumberTileTemplate;
    }
}

}  // namespace games
