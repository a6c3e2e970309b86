/*
 * Gives the clock, money and place-value games the pictures and template names they build
 * questions from. The templates are registered first, then each kind of game is looked up on the
 * object passed in and has its fields set. Games must already be attached to that object when this
 * runs, since the loops reach only the components they find; a kind that is absent is passed over.
 */
#include "games/clock_money/ClockMoneyContent.h"

#include <string>
#include <string_view>

#include "games/clock_money/ClockGame.h"
#include "games/clock_money/DigitalValues.h"
#include "games/clock_money/MoneyCountingGame.h"
#include "games/clock_money/MoneyRecognitionGame.h"
#include "games/clock_money/MoneyTables.h"
#include "games/clock_money/ReadClockGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"

namespace games::clock_money {
namespace {

// Dark on the pale buttons and on the board (contrast well above 4.5:1).
constexpr engine::Color kTextColour{0.16f, 0.09f, 0.36f, 1.0f};
constexpr engine::Color kButtonColour{1.0f, 0.88f, 0.54f, 1.0f};

// Answers draw above the question's pictures (2) and the mascot (5).
constexpr int kButtonOrder = 6;
constexpr int kButtonTextOrder = 7;
// Above the question's pictures (2) but below the mascot (5) and the buttons (6), which cover a
// text where they overlap.
constexpr int kTextOrder = 3;

using engine::pictureOr;

// `size` sets both the collider and the drawn plate, so the area that takes taps matches what is
// seen. The pixel counts go only to `pictureOr` and do not affect the size in the world.
struct ButtonShape {
    const char* picture;
    int pixelsWide;
    int pixelsHigh;
    // The drawn size in world units; the picture is scaled to it.
    engine::Vec2 size;
    float fontSize;
};

// A 240 by 80 picture is flattened a little here: 2.4 / 240 is 0.01 unit per pixel across, but
// 0.72 / 80 is 0.009 down. The square plate below keeps 0.01 both ways.
constexpr ButtonShape kClockButton{"answers/button", 240, 80, {2.4f, 0.72f}, 2.3f};
constexpr ButtonShape kMoneyButton{"answers/button", 240, 80, {2.4f, 0.7f}, 2.8f};
constexpr ButtonShape kPlaceButton{"answers/button-square", 170, 100, {1.7f, 1.0f}, 5.0f};

void buildButton(engine::GameObject& root, const ButtonShape& shape) {
    root.addComponent<engine::BoxCollider2D>().size = shape.size;
    engine::GameObject& face = engine::world().createObject("face", &root);
    auto& sprite = face.addComponent<engine::SpriteRenderer>(
        pictureOr(shape.picture, shape.pixelsWide, shape.pixelsHigh, kButtonColour));
    sprite.setSortingOrder(kButtonOrder);
    // Measured from the sprite in use, so the plate fills `shape.size` whatever the picture's own
    // size; neither side may be zero, as both are divisors below.
    const engine::Vec2 drawn = sprite.sprite()->size();
    face.transform().setLocalScale({shape.size.x / drawn.x, shape.size.y / drawn.y, 1});
    engine::GameObject& text = engine::world().createObject("label", &root);
    // A little above the middle, off the plate's lower rim.
    text.transform().setLocalPosition({0, 0.02f, 0});
    auto& label = text.addComponent<engine::TextLabel>("", shape.fontSize);
    label.setColor(kTextColour);
    label.setSortingOrder(kButtonTextOrder);
}

void buildText(engine::GameObject& root) {
    auto& label = root.addComponent<engine::TextLabel>("", 4.5f);
    label.setColor(kTextColour);
    label.setSortingOrder(kTextOrder);
}

// The three buttons share one builder and differ only in the shape passed to it. The shapes are
// constants of this file, so the lambdas need no captures.
void registerTemplates() {
    engine::World::registerTemplate(kClockButtonTemplate,
                                    [](engine::GameObject& o) { buildButton(o, kClockButton); });
    engine::World::registerTemplate(kMoneyButtonTemplate,
                                    [](engine::GameObject& o) { buildButton(o, kMoneyButton); });
    engine::World::registerTemplate(kPlaceButtonTemplate,
                                    [](engine::GameObject& o) { buildButton(o, kPlaceButton); });
    engine::World::registerTemplate(kPlaceTextTemplate, buildText);
}

// Keeps the order of `names`, so a picture's index in the list equals its name's index in the
// table; reordering the table changes what an index shows.
template <std::size_t N>
engine::SpriteList pictures(const std::array<std::string_view, N>& names, int wide, int high) {
    engine::SpriteList list;
    for (std::string_view name : names) {
        list.add(pictureOr(name, wide, high, engine::Color{0.85f, 0.85f, 0.88f, 1}));
    }
    return list;
}

// The games pick these by position: 0 is the hour hand, 1 the minute hand and 2 the face.
engine::SpriteList clockPictures() {
    return {pictureOr("clock/hour-hand", 30, 96, engine::Color{0.11f, 0.17f, 0.33f, 1}),
            pictureOr("clock/minute-hand", 22, 180, engine::Color{0.9f, 0.22f, 0.27f, 1}),
            pictureOr("clock/clock-face", 360, 360, engine::Color::white())};
}

}  // namespace

void setUpClockMoneyContent(engine::GameObject& gameManager) {
    registerTemplates();
    const engine::SpriteList clock = clockPictures();
    for (ClockGame* game : gameManager.getComponents<ClockGame>()) game->spriteList = clock;
    for (ReadClockGame* game : gameManager.getComponents<ReadClockGame>()) {
        game->btnTemplate = kClockButtonTemplate;
    }
    for (DigitalValues* game : gameManager.getComponents<DigitalValues>()) {
        game->btnRectTemplate = kPlaceButtonTemplate;
        game->templateText = kPlaceTextTemplate;
    }
    const engine::SpriteList coins = pictures(kCoinPictures, 200, 200);
    const engine::SpriteList notes = pictures(kNotePictures, 500, 240);
    for (MoneyGame* game : gameManager.getComponents<MoneyGame>()) {
        // The choice rests on the class name: one beginning with "Coin" gets the coins, and any
        // other money game gets the notes. Renaming a class can therefore switch its pictures.
        const bool coinGame = game->className().starts_with("Coin");
        game->spriteList = coinGame ? coins : notes;
        game->rectTemplates = kMoneyButtonTemplate;
    }
}

}  // namespace games::clock_money
