#include "games/language/tenses/TensesContent.h"

#include "games/language/tenses/TensesSentence.h"
#include "games/language/tenses/TensesWord.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"

namespace games {
namespace {

// Deep blue words on the cream buttons (contrast above 10:1).
constexpr engine::Color kButtonText{0.12f, 0.16f, 0.42f, 1.0f};
constexpr int kButtonOrder = 2;
constexpr int kButtonTextOrder = 3;
constexpr engine::Vec2 kButtonSize{2.4f, 1.0f};

// The sentence games set font size 7 on the sentence; at this scale its em is 0.42 units, so
// the longest sentence of the bank stays on the board. The whole-sentence game keeps the
// template's font size, the same em.
constexpr float kSentenceScale = 0.6f;
constexpr float kWordSentenceFontSize = 4.2f;

// The tense buttons' label is stretched to (1, 2.5) by the game; the holder between the button
// and the label takes the stretch back, so the words keep their shape.
constexpr engine::Vec3 kUnstretch{1.0f, 0.4f, 1.0f};

void buildSentence(engine::GameObject& root, float scale, float fontSize) {
    root.transform().setLocalScale({scale, scale, 1});
    auto& label = root.addComponent<engine::TextLabel>("", fontSize);
    label.setAnchor(engine::TextAnchor::MiddleCenter);
    label.setAlignment(engine::TextAlignment::Center);
}

engine::GameObject& buildButtonFace(engine::GameObject& root) {
    root.addComponent<engine::SpriteRenderer>(
            engine::pictureOr("tenses/button", 240, 100, {1.0f, 0.95f, 0.8f, 1.0f}))
        .setSortingOrder(kButtonOrder);
    root.addComponent<engine::BoxCollider2D>().size = kButtonSize;
    return root;
}

void addButtonLabel(engine::GameObject& parent) {
    engine::GameObject& text = engine::world().createObject("label", &parent);
    // On the face, above its lower edge.
    text.transform().setLocalPosition({0, 0.03f, 0});
    auto& label = text.addComponent<engine::TextLabel>("", 3.0f);
    label.setAnchor(engine::TextAnchor::MiddleCenter);
    label.setAlignment(engine::TextAlignment::Center);
    label.setColor(kButtonText);
    label.setSortingOrder(kButtonTextOrder);
}

void registerTemplates() {
    engine::World::registerTemplate(kTensesSentenceTemplate, [](engine::GameObject& root) {
        buildSentence(root, kSentenceScale, 7.0f);
    });
    engine::World::registerTemplate(kTensesWordSentenceTemplate, [](engine::GameObject& root) {
        buildSentence(root, 1.0f, kWordSentenceFontSize);
    });
    engine::World::registerTemplate(kTensesButtonTemplate, [](engine::GameObject& root) {
        addButtonLabel(buildButtonFace(root));
    });
    engine::World::registerTemplate(kTensesWordButtonTemplate, [](engine::GameObject& root) {
        buildButtonFace(root);
        engine::GameObject& holder = engine::world().createObject("holder", &root);
        holder.transform().setLocalScale(kUnstretch);
        addButtonLabel(holder);
    });
}

}  // namespace

void setUpTensesContent(engine::GameObject& gameManager) {
    registerTemplates();
    for (TensesSentence* game : gameManager.getComponents<TensesSentence>()) {
        game->TextTemplates = kTensesSentenceTemplate;
        game->rectTemplates = kTensesButtonTemplate;
    }
    for (TensesWord* game : gameManager.getComponents<TensesWord>()) {
        game->TextTemplates = kTensesWordSentenceTemplate;
        game->rectTemplates = kTensesWordButtonTemplate;
    }
}

}  // namespace games
