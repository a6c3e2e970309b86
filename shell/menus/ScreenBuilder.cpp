/*
 * Builds the common parts of the menu scenes from engine objects and components. A scene makes its
 * camera first, hands it to the scaled background, and puts its world layout under the scaler that
 * comes back; UI elements go under a canvas instead. The returned references let the caller adjust
 * what was made.
 */
#include "shell/menus/ScreenBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Resources.h"
#include "platform/render/Scenery.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UiAnchor.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiCanvas.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"
#include "shell/menus/ScreenFit.h"
#include "shell/menus/ScreenScaler.h"

namespace shell::screen {

// The orthographic size is half the visible height, so 3.84 shows the 7.68 units of the frame. A
// ScreenScaler given this camera sets the size anew.
engine::GameObject& addCamera(engine::World& world, engine::Vec3 position, float size) {
    engine::GameObject& camera = world.createObject("Main Camera");
    camera.transform().setPosition(position);
    camera.addComponent<engine::Camera>().orthographicSize = size;
    return camera;
}

engine::GameObject& addScaledBackground(engine::World& world, engine::GameObject& camera,
                                        engine::Vec3 centre) {
    engine::GameObject& scaler = world.createObject("ScreenScaler");
    scaler.transform().setPosition(centre);
    scaler.addComponent<ScreenScaler>().camera = camera.ref();
    // What stands under the scaler is the scenery: it fills the window at every shape.
    scaler.addComponent<engine::Scenery>();
    // The hills stand on the window's bottom edge at every shape; a wide window loses sky.
    engine::GameObject& background = world.createObject("background", &scaler);
    auto& cover = background.addComponent<ScreenFit>();
    cover.mode = ScreenFit::Mode::Cover;
    cover.anchor = {0.5f, 0.0f};
    // The offset is half the height of a 7.68-unit picture, measured up from the frame's bottom
    // edge. In a 2048 x 768 window the picture doubles and its centre rises to 7.68 above that
    // edge, exactly half its new height, so its bottom stays on the edge and the surplus is cut at
    // the top.
    cover.offset = {0.0f, 3.84f};
    cover.depth = 5.0f;
    background
        .addComponent<engine::SpriteRenderer>(
            pictureOr("ui/sky", 1024, 768, {0.62f, 0.85f, 1.0f, 1.0f}))
        .setSortingOrder(-20);
    // The sun stays at its place in the frame, on the right below the top line, whatever the
    // window's shape does to the sky around it.
    engine::GameObject& sun = world.createObject("Sun", &scaler);
    auto& place = sun.addComponent<ScreenFit>();
    // Mode and anchor keep their defaults, Fit and the frame's middle, so the offset grows with
    // the uniform scale. A 1.2-unit sun at x 4.4 reaches 5.0, inside the frame's half width of
    // 5.12.
    place.offset = {4.4f, 2.3f};
    // Slightly nearer to the camera than the sky at 5.0, in line with the sorting orders -19 over
    // -20.
    place.depth = 4.9f;
    sun.addComponent<engine::SpriteRenderer>(
           pictureOr("ui/sun", 120, 120, {1.0f, 0.88f, 0.4f, 1.0f}))
        .setSortingOrder(-19);
    return scaler;
}

engine::GameObject& addContent(engine::World& world, engine::GameObject& scaler, std::string name) {
    engine::GameObject& content = world.createObject(std::move(name), &scaler);
    // The defaults of ScreenFit are already the wanted layout: Fit, anchored at the middle, with
    // no offset.
    content.addComponent<ScreenFit>();
    return content;
}

// Call this after the element has its place: the local position is read once here and handed to
// the anchor, so an element pinned before it is placed would be anchored to the wrong point.
void pinToWindow(engine::GameObject& element, engine::Vec2 side) {
    const engine::Vec3 at = element.transform().localPosition();
    element.addComponent<engine::UiAnchor>(side, engine::Vec2{at.x, at.y});
}

engine::GameObject& addCanvas(engine::World& world, std::string name, int sortingOrder,
                              float depth) {
    engine::GameObject& canvas = world.createObject(std::move(name));
    auto& ui = canvas.addComponent<engine::UiCanvas>();
    ui.setSortingOrder(sortingOrder);
    ui.setDepth(depth);
    return canvas;
}

engine::GameObject& addImage(engine::World& world, engine::GameObject& parent, std::string name,
                             engine::Vec2 position, engine::Vec2 size,
                             std::shared_ptr<engine::Sprite> sprite) {
    engine::GameObject& image = world.createObject(std::move(name), &parent);
    image.transform().setLocalPosition(position);
    image.addComponent<engine::UiRect>(size);
    image.addComponent<engine::UiImage>(std::move(sprite));
    return image;
}

// An image with a UiButton on top. onTap() relies on that component being there and replaces the
// onClick given here, so a button has one action at a time.
engine::GameObject& addButton(engine::World& world, engine::GameObject& parent, std::string name,
                              engine::Vec2 position, engine::Vec2 size,
                              std::shared_ptr<engine::Sprite> sprite,
                              std::function<void()> onClick) {
    engine::GameObject& button =
        addImage(world, parent, std::move(name), position, size, std::move(sprite));
    button.addComponent<engine::UiButton>().onClick = std::move(onClick);
    return button;
}

// Returns the text component rather than the object, so the caller can keep it to change the
// wording later.
engine::UiText& addText(engine::World& world, engine::GameObject& parent, std::string name,
                        engine::Vec2 position, std::string text, float fontSize,
                        engine::Color color) {
    engine::GameObject& label = world.createObject(std::move(name), &parent);
    label.transform().setLocalPosition(position);
    auto& ui = label.addComponent<engine::UiText>(std::move(text), fontSize);
    ui.setColor(color);
    return ui;
}

}  // namespace shell::screen
