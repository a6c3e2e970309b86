/*
 * Builds the labels, cards and sentence groups that the language games show, and hands them to the
 * games. Two builder functions are registered under template names, and the games receive only
 * those names as strings. Sentence games also get a group of their own under one shared canvas,
 * while the alphabet game gets just the card template. The game components must be on the object
 * before the set-up runs, since it fills in only those it finds.
 */
#include "games/language/WordGamesContent.h"

#include <string>

#include "games/language/alphabet/AlphabetOrder.h"
#include "games/language/punctuation/PunctuationBank.h"
#include "games/language/punctuation/PunctuationGame.h"
#include "games/language/sentence/SentenceGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/CanvasGroup.h"
#include "platform/render/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/render/UiCanvas.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"

namespace games {
namespace {

// The sentences draw above the board's place; the words on the cards above the card.
constexpr int kTokenOrder = 4;
constexpr int kCardOrder = 2;
constexpr int kCardTextOrder = 3;
constexpr float kGroupHeight = 220;
// Deep blue words on the light green card.
constexpr engine::Color kCardTextColour{0.08f, 0.16f, 0.38f, 1.0f};

// The label starts empty; whoever instantiates the template sets its text.
void buildTokenLabel(engine::GameObject& root) {
    auto& text = root.addComponent<engine::UiText>("", 50.0f);
    text.setAnchor(engine::TextAnchor::MiddleLeft);
    text.setAlignment(engine::TextAlignment::Left);
    text.setColor({0, 0, 0, 1});
    text.setSortingOrder(kTokenOrder);
}

void buildWordCard(engine::GameObject& root) {
    root.addComponent<engine::SpriteRenderer>(
            engine::pictureOr("letters/word-card", 320, 92, {0.56f, 0.86f, 0.48f, 1.0f}))
        .setSortingOrder(kCardOrder);
    // The press area takes the card's size in world units, 3.2 by 0.92 for the 320 by 92 picture,
    // so the two should change together.
    root.addComponent<engine::BoxCollider2D>().size = {kCardWidth, kCardHeight};
    // The label sits on a child object, which is why AlphabetOrder looks for it with
    // getComponentInChildren.
    engine::GameObject& word = engine::world().createObject("word", &root);
    // The card's face sits a little above the picture's centre, over its shadow.
    word.transform().setLocalPosition({0, 0.03f, 0});
    auto& label = word.addComponent<engine::TextLabel>("", kCardFontSize);
    label.setColor(kCardTextColour);
    label.setSortingOrder(kCardTextOrder);
}

engine::GameObject& sentenceGroup(engine::GameObject& canvas, const std::string& name,
                                  float scale) {
    engine::GameObject& group = engine::world().createObject(name, &canvas);
    group.transform().setLocalPosition({kSentenceGroupX, kSentenceGroupY, 0});
    group.transform().setLocalScale({scale, scale, 1});
    group.addComponent<engine::UiRect>(engine::Vec2{100, kGroupHeight});
    // Alpha 0 keeps a new group invisible until something raises it.
    group.addComponent<engine::CanvasGroup>().setAlpha(0);
    return group;
}

}  // namespace

void setUpWordGamesContent(engine::GameObject& gameManager) {
    engine::World::registerTemplate(kTokenLabelTemplate, buildTokenLabel);
    engine::World::registerTemplate(kWordCardTemplate, buildWordCard);

    engine::World& w = engine::world();
    engine::GameObject* canvas = nullptr;
    for (SentenceGame* game : gameManager.getComponents<SentenceGame>()) {
        // The canvas is made for the first sentence game found and shared by the later ones;
        // without a sentence game none is created.
        if (!canvas) {
            canvas = &w.createObject("SentenceCanvas");
            canvas->addComponent<engine::UiCanvas>();
        }
        // The loop sees punctuation games through their base type, so the cast picks out those
        // that need their own group scale.
        const bool punctuation = dynamic_cast<PunctuationGame*>(game) != nullptr;
        engine::GameObject& group =
            sentenceGroup(*canvas, std::string(game->className()) + " sentence",
                          punctuation ? kPunctuationGroupScale : 1.0f);
        game->groupGame = engine::refTo(&group);
        game->textTemplates = kTokenLabelTemplate;
    }
    for (AlphabetOrder* game : gameManager.getComponents<AlphabetOrder>()) {
        game->rectTemplates = kWordCardTemplate;
    }
}

}  // namespace games
