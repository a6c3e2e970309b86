/*
 * Builds the objects the equation games are made of and hands their names to the games.
 * setUpEquationContent first registers a builder function for each template, then writes template
 * names and sign pictures into every EquationGame on the manager. Nothing is instantiated here: a
 * game later asks the world for a template by name, and the builder fills the new root object.
 * Labels start empty, and the game writes their text, so the child names and component places
 * chosen here have to match what EquationGame looks for.
 */
#include "games/numbers/equation/EquationContent.h"

#include <string>
#include <vector>

#include "games/numbers/NumberTile.h"
#include "games/numbers/equation/EquationGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"

namespace games {
namespace {

// Deep violet on the badge's cream face.
constexpr engine::Color kBadgeNumberColour{0.23f, 0.11f, 0.45f, 1.0f};
constexpr engine::Color kTitleColour{0.78f, 0.16f, 0.16f, 1.0f};
constexpr engine::Color kButtonTextColour{1, 1, 1, 1};

// The question objects draw at 2 (pictures) and 3 (numbers); the box covers a tile.
constexpr int kBadgeOrder = 2;
constexpr int kBadgeTextOrder = 3;
// Box and question mark lie above the tiles' 2 and 3, so they cover the number under them; the
// menu at 10 and its button text at 11 lie above everything else built here.
constexpr int kBoxOrder = 4;
constexpr int kQuestionMarkOrder = 5;
constexpr int kMenuOrder = 10;

// The menu buttons take the wide picture narrowed, so that the longest text fits while two
// buttons 3 units apart stay clear of each other.
constexpr float kMenuButtonWidth = 2.72f;
constexpr float kMenuButtonHeight = 0.96f;

using engine::pictureOr;

// The position is local to root, so the label moves along when the game places the instance.
engine::TextLabel& addLabel(engine::GameObject& root, const char* childName, engine::Vec3 at,
                            float fontSize, engine::Color colour, int order) {
    engine::GameObject& child = engine::world().createObject(childName, &root);
    child.transform().setLocalPosition(at);
    auto& label = child.addComponent<engine::TextLabel>("", fontSize);
    label.setColor(colour);
    label.setSortingOrder(order);
    return label;
}

void buildMissingBox(engine::GameObject& root) {
    root.addComponent<engine::SpriteRenderer>(
            pictureOr("numbers/missing-box", 120, 110, engine::Color::white()))
        .setSortingOrder(kBoxOrder);
    // EquationGame::spinCorrect finds this child by the name "question-mark" to hide it; renaming
    // it here alone would break the reveal.
    engine::GameObject& mark = engine::world().createObject("question-mark", &root);
    mark.addComponent<engine::SpriteRenderer>(
            pictureOr("numbers/question-mark", 60, 90, {0.61f, 0.43f, 1.0f, 1.0f}))
        .setSortingOrder(kQuestionMarkOrder);
}

void buildLevelBadge(engine::GameObject& root) {
    root.addComponent<engine::SpriteRenderer>(
            pictureOr("ui/level-badge", 120, 130, {1.0f, 0.82f, 0.25f, 1.0f}))
        .setSortingOrder(kBadgeOrder);
    // On the badge's round face, above the ribbons.
    addLabel(root, "level", {0, 0.09f, 0}, 4.5f, kBadgeNumberColour, kBadgeTextOrder);
}

// The label sits on the root itself, not on a child, because makeMenuObject reads a title's text
// with getComponent on the object.
void buildMenuTitle(engine::GameObject& root) {
    auto& label = root.addComponent<engine::TextLabel>("", 10.0f);
    label.setColor(kTitleColour);
    label.setSortingOrder(kMenuOrder);
}

void buildMenuButton(engine::GameObject& root) {
    root.addComponent<engine::BoxCollider2D>().size = {kMenuButtonWidth, kMenuButtonHeight};
    engine::GameObject& face = engine::world().createObject("face", &root);
    auto& sprite = face.addComponent<engine::SpriteRenderer>(
        pictureOr("ui/button-wide", 340, 96, {0.23f, 0.64f, 0.96f, 1.0f}));
    sprite.setSortingOrder(kMenuOrder);
    // Only the face is scaled, so the collider on the root and the label keep their proportions.
    // The factor brings any picture to the collider's width: one 3.4 units wide gets 2.72 / 3.4 =
    // 0.8. The height stays as drawn.
    face.transform().setLocalScale({kMenuButtonWidth / sprite.sprite()->size().x, 1, 1});
    // Below the picture's highlight.
    addLabel(root, "label", {0, -0.05f, 0}, 2.5f, kButtonTextColour, kMenuOrder + 1);
}

void registerTemplates() {
    registerNumberTile();
    engine::World::registerTemplate(kMissingBoxTemplate, buildMissingBox);
    engine::World::registerTemplate(kLevelBadgeTemplate, buildLevelBadge);
    engine::World::registerTemplate(kMenuTitleTemplate, buildMenuTitle);
    engine::World::registerTemplate(kMenuButtonTemplate, buildMenuButton);
}

// Keeps the order of the names, which matters because the games pick their pictures by index.
engine::SpriteList pictures(const std::vector<std::string>& names) {
    engine::SpriteList list;
    for (const auto& name : names)
        list.add(pictureOr(name.c_str(), 80, 80, engine::Color::white()));
    return list;
}

}  // namespace

void setUpEquationContent(engine::GameObject& gameManager) {
    registerTemplates();
    for (EquationGame* game : gameManager.getComponents<EquationGame>()) {
        // Index 0 has to be the operator and index 1 the equals sign: layOutRow asks makeSign for
        // them by these numbers.
        game->spriteList =
            pictures({game->variant().subtract ? "numbers/sign-minus" : "numbers/sign-plus",
                      "numbers/sign-equals"});
        game->btnPrefabs = kNumberTileTemplate;
        game->missingPrefabs = kMissingBoxTemplate;
        game->levelPrefabs = kLevelBadgeTemplate;
        game->textPrefabs = kMenuTitleTemplate;
        game->rectPrefabs = kMenuButtonTemplate;
    }
}

}  // namespace games
