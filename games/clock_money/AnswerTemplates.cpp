/*
 * Builds answer buttons and texts from named templates: a button is a root with a box collider
 * plus two children, the plate and its label, while a text is one label on the root itself. Labels
 * start empty, so their words have to be set on each instance. Registering only stores a builder
 * under the name; the objects are made when that builder is run on a root.
 */
#include "games/clock_money/AnswerTemplates.h"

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
constexpr int kTextOrder = 3;

void buildButton(engine::GameObject& root, const ButtonShape& shape) {
    root.addComponent<engine::BoxCollider2D>().size = shape.size;
    engine::GameObject& face = engine::world().createObject("face", &root);
    auto& sprite = face.addComponent<engine::SpriteRenderer>(
        engine::pictureOr(shape.picture, shape.pixelsWide, shape.pixelsHigh, kButtonColour));
    sprite.setSortingOrder(kButtonOrder);
    const engine::Vec2 drawn = sprite.sprite()->size();
    // Only the face is scaled, so the collider and the label keep their own sizes: a sprite 4.8
    // units wide gets 0.5 for a width of 2.4.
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

}  // namespace

// The builder outlives this call, so it captures a copy of the shape. The copy still points at the
// same picture name, which must therefore live as long as the template.
void registerButtonTemplate(const char* name, const ButtonShape& shape) {
    engine::World::registerTemplate(name,
                                    [shape](engine::GameObject& o) { buildButton(o, shape); });
}

void registerTextTemplate(const char* name) {
    engine::World::registerTemplate(name, buildText);
}

}  // namespace games::clock_money
