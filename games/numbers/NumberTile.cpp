/*
 * Hands the engine a builder for the tile under its template name; the builder puts the picture
 * and collider on the root and the text on a child. The label starts empty, so whoever makes a
 * tile has to write its number.
 */
#include "games/numbers/NumberTile.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"

namespace games {
namespace {

constexpr int kTileOrder = 2;
constexpr int kNumberOrder = 3;

void buildTile(engine::GameObject& root) {
    root.addComponent<engine::SpriteRenderer>(
            engine::pictureOr("numbers/tile", 120, 110, {1.0f, 0.82f, 0.25f, 1.0f}))
        .setSortingOrder(kTileOrder);
    // In units, the picture's 120 by 110 divided by 100; a change to the picture's size needs the
    // same change here.
    root.addComponent<engine::BoxCollider2D>().size = {1.2f, 1.1f};
    // The face of the tile sits a little above the picture's centre.
    engine::GameObject& number = engine::world().createObject("number", &root);
    number.transform().setLocalPosition({0, 0.03f, 0});
    auto& label = number.addComponent<engine::TextLabel>("", 6.0f);
    label.setColor(kTileNumberColour);
    label.setSortingOrder(kNumberOrder);
}

}  // namespace

void registerNumberTile() {
    engine::World::registerTemplate(kNumberTileTemplate, buildTile);
}

}  // namespace games
