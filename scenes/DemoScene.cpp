/*
 * Builds a small scene in two coordinate systems, sprites and a label in world units and a button
 * in canvas pixels, and lets outside code react to the button. The builder is registered with the
 * world under kName. The click handler looks up the shared action at each click, so it can be set
 * before or after the scene is built.
 */
#include "scenes/DemoScene.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiCanvas.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"

namespace scenes {
namespace {

using engine::pictureOr;

void build(engine::World& world) {
    engine::GameObject& camera = world.createObject("Main Camera");
    // The middle of a 1024 x 768 frame at 100 pixels a unit; the background below is centred on
    // the same point.
    camera.transform().setPosition({5.12f, 3.84f, -10.0f});
    camera.addComponent<engine::Camera>();

    engine::GameObject& background = world.createObject("background");
    background.transform().setPosition({5.12f, 3.84f, 0});
    background
        .addComponent<engine::SpriteRenderer>(
            pictureOr("ui/background", 1024, 768, {0.62f, 0.85f, 1.0f, 1.0f}))
        .setSortingOrder(-10);

    engine::GameObject& picture = world.createObject("picture");
    picture.transform().setPosition({5.12f, 3.6f, 0});
    picture.addComponent<engine::SpriteRenderer>(
        pictureOr("ui/button-play", 220, 224, {0.95f, 0.55f, 0.15f, 1.0f}));

    engine::GameObject& hello = world.createObject("hello");
    hello.transform().setPosition({5.12f, 5.9f, 0});
    auto& label = hello.addComponent<engine::TextLabel>("Hello!", 10.0f);
    label.setColor({0.1f, 0.2f, 0.5f, 1.0f});

    engine::GameObject& canvas = world.createObject("Canvas");
    canvas.addComponent<engine::UiCanvas>();
    engine::GameObject& button = world.createObject("button", &canvas);
    // Pixels from here on, since the button is a child of the canvas.
    button.transform().setLocalPosition({512, 130, 0});
    button.addComponent<engine::UiRect>(engine::Vec2{220, 96});
    button.addComponent<engine::UiImage>(
        pictureOr("ui/button", 220, 96, {0.2f, 0.45f, 0.85f, 1.0f}));
    auto& sound = button.addComponent<engine::AudioSource>();
    sound.setClip(engine::AudioClips::load("audio/fx/correct"));
    // Holds a checked reference instead of a bare pointer, so a click once the source is gone
    // plays nothing.
    button.addComponent<engine::UiButton>().onClick = [ref = engine::refTo(&sound)] {
        if (auto* s = ref.get()) s->play();
        // Tested first because calling an empty std::function throws.
        if (DemoScene::buttonAction()) DemoScene::buttonAction()();
    };
    engine::GameObject& caption = world.createObject("caption", &button);
    caption.transform().setLocalPosition({0, 4, 0});
    caption.addComponent<engine::UiText>("Tap me", 40.0f).setColor(engine::Color::white());
}

}  // namespace

void DemoScene::registerScene() {
    engine::World::registerScene(kName, build);
}

// Returns a reference to one static object, created on first use. Callers assign to it directly,
// and the action stays set across scene rebuilds until it is replaced.
std::function<void()>& DemoScene::buttonAction() {
    static std::function<void()> action;
    return action;
}

}  // namespace scenes
