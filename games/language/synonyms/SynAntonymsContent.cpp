#include "games/language/synonyms/SynAntonymsContent.h"

#include <array>
#include <cstddef>

#include "games/language/synonyms/SynAntonyms.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"

namespace games {
namespace {

// Balloons take the colours in turn, so the four of a question differ.
constexpr std::array<const char*, 7> kColours{
    "balloons/balloon-red",    "balloons/balloon-blue",   "balloons/balloon-yellow",
    "balloons/balloon-green",  "balloons/balloon-orange", "balloons/balloon-pink",
    "balloons/balloon-purple",
};
// Near-black words on every balloon colour (contrast at least 4.5:1 on the darkest, purple).
constexpr engine::Color kWordColour{0.07f, 0.07f, 0.16f, 1.0f};
constexpr float kWordFontSize = 3.3f;
constexpr int kBalloonOrder = 2;
constexpr int kWordOrder = 3;
// The round body of the balloon picture sits above its centre; the string hangs below.
constexpr engine::Vec3 kBodyCentre{0, 0.3f, 0};
constexpr engine::Vec2 kBodySize{1.9f, 2.2f};

std::size_t nextColour = 0;

void buildBalloon(engine::GameObject& root) {
    const char* picture = kColours[nextColour++ % kColours.size()];
    root.addComponent<engine::SpriteRenderer>(
            engine::pictureOr(picture, 200, 292, {0.95f, 0.36f, 0.33f, 1.0f}))
        .setSortingOrder(kBalloonOrder);
    auto& box = root.addComponent<engine::BoxCollider2D>();
    box.size = kBodySize;
    box.offset = {kBodyCentre.x, kBodyCentre.y};
    engine::GameObject& word = engine::world().createObject("word", &root);
    word.transform().setLocalPosition(kBodyCentre);
    auto& label = word.addComponent<engine::TextLabel>("", kWordFontSize);
    label.setAnchor(engine::TextAnchor::MiddleCenter);
    label.setAlignment(engine::TextAlignment::Center);
    label.setColor(kWordColour);
    label.setSortingOrder(kWordOrder);
}

}  // namespace

void setUpSynAntonymsContent(engine::GameObject& gameManager) {
    engine::World::registerTemplate(kBalloonTemplate, buildBalloon);
    for (SynAntonyms* game : gameManager.getComponents<SynAntonyms>()) {
        game->ballonTemplate = kBalloonTemplate;
    }
}

}  // namespace games
