#include "games/numbers/bubbles/BubbleContent.h"

#include <memory>
#include <string>

#include "games/numbers/bubbles/BubbleGame.h"
#include "games/numbers/bubbles/NumberScore.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/CircleCollider2D.h"
#include "platform/render/Resources.h"
#include "platform/render/SpriteList.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"

namespace games {
namespace {

// Sorting orders, back to front: the machine (1), the effect bubbles (2, set by the game), the
// counters, the number bubbles, the score screen. A number bubble floats in front of the
// counters, hiding what it covers rather than mixing its number with their words; its number
// shares its order and stands just in front of it, so that a bubble nearer the viewer hides the
// numbers of those behind it.
constexpr int kCounterOrder = 3;
constexpr int kBubbleOrder = 4;
constexpr float kNumberDepth = -0.0001f;
constexpr int kPopupOrder = 30;
constexpr int kPopupTextOrder = 31;
constexpr int kButtonOrder = 32;
constexpr int kButtonTextOrder = 33;

// The bubble's tint, which is also the colour of its pop splat.
constexpr engine::Color kBubbleTint{0.78f, 0.93f, 1.0f, 1.0f};
constexpr engine::Color kNumberInk{0.85f, 0.05f, 0.1f, 1.0f};
constexpr engine::Color kButtonInk{1.0f, 1.0f, 1.0f, 1.0f};

using engine::pictureOr;

void buildBubble(engine::GameObject& root) {
    auto& sprite = root.addComponent<engine::SpriteRenderer>(
        pictureOr("numbers/bubble", 120, 120, {0.5f, 0.8f, 1.0f, 1.0f}));
    sprite.setColor(kBubbleTint);
    sprite.setSortingOrder(kBubbleOrder);
    root.addComponent<engine::CircleCollider2D>().radius = 0.6f;

    engine::GameObject& number = engine::world().createObject("number", &root);
    number.transform().setLocalPosition({0, 0, kNumberDepth});
    auto& label = number.addComponent<engine::TextLabel>("", 5.5f);
    label.setColor(kNumberInk);
    label.setSortingOrder(kBubbleOrder);
}

void buildCounterLabel(engine::GameObject& root) {
    // The game sets font size 7; at this scale a counter is about 0.45 units high and the two
    // fit beside the bubble machine.
    root.transform().setLocalScale({0.62f, 0.62f, 1});
    root.addComponent<engine::TextLabel>("", 7.0f).setSortingOrder(kCounterOrder);
}

void buildScorePopup(engine::GameObject& root) {
    root.addComponent<engine::SpriteRenderer>(
            pictureOr("ui/panel", 600, 420, {1.0f, 0.95f, 0.97f, 1.0f}))
        .setSortingOrder(kPopupOrder);
    engine::GameObject& text = engine::world().createObject("score", &root);
    text.transform().setLocalPosition({0, 0.85f, 0});
    auto& label = text.addComponent<engine::TextLabel>("", 4.6f);
    label.setSortingOrder(kPopupTextOrder);
}

void buildPlayAgain(engine::GameObject& root) {
    root.addComponent<engine::SpriteRenderer>(
            pictureOr("ui/button-wide", 340, 96, {0.3f, 0.75f, 0.35f, 1.0f}))
        .setSortingOrder(kButtonOrder);
    root.addComponent<engine::BoxCollider2D>().size = {3.4f, 0.96f};
    // The game writes font size 2; the caption's scale makes it read at the button's size.
    engine::GameObject& caption = engine::world().createObject("caption", &root);
    caption.transform().setLocalPosition({0, 0.04f, 0});
    caption.transform().setLocalScale({2.3f, 2.3f, 1});
    auto& label = caption.addComponent<engine::TextLabel>("", 2.0f);
    label.setColor(kButtonInk);
    label.setSortingOrder(kButtonTextOrder);
}

void registerTemplates() {
    engine::World::registerTemplate(kBubbleTemplate, buildBubble);
    engine::World::registerTemplate(kBubbleLabelTemplate, buildCounterLabel);
    engine::World::registerTemplate(kBubbleScoreTemplate, buildScorePopup);
    engine::World::registerTemplate(kPlayAgainTemplate, buildPlayAgain);
}

}  // namespace

void setUpBubbleContent(engine::GameObject& gameManager) {
    registerTemplates();
    const engine::SpriteList pictures{
        pictureOr("numbers/bubble-machine", 200, 212, {0.6f, 0.43f, 1.0f, 1.0f}),
        pictureOr("numbers/bubble-effect", 120, 120, {1.0f, 0.7f, 0.9f, 1.0f})};
    for (BubbleGame* game : gameManager.getComponents<BubbleGame>()) {
        game->spriteList = pictures;
        game->bobblePrefabs = kBubbleTemplate;
        game->textPrefab = kBubbleLabelTemplate;
        game->bobbleScreen = kBubbleScoreTemplate;
        game->rectPrefabs = kPlayAgainTemplate;
    }
    if (auto* score = gameManager.getComponent<NumberScore>()) {
        score->lives = 3;
        score->ColorList = {{255, 99, 132, 255}, {54, 162, 235, 255},  {255, 206, 86, 255},
                            {75, 192, 192, 255}, {153, 102, 255, 255}, {255, 159, 64, 255}};
    }
}

}  // namespace games
