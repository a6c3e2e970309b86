#include "shell/menus/ScreenScaler.h"

#include "shell/menus/ScreenFit.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"

namespace shell {

engine::Ref<ScreenScaler>& ScreenScaler::instanceSlot() {
    static engine::Ref<ScreenScaler> slot;
    return slot;
}

ScreenScaler* ScreenScaler::instance() {
    return instanceSlot().get();
}

void ScreenScaler::awake() {
    ScreenScaler* existing = instanceSlot().get();
    if (existing && existing != this) {
        engine::world().destroy(gameObject());
        return;
    }
    instanceSlot() = engine::refTo(this);
}

void ScreenScaler::start() {
    screenWidth = engine::Screen::width();
    screenHeight = engine::Screen::height();
    originalWidth = 1024;
    originalHeight = 768;
    engine::GameObject* holder = camera.get();
    c = engine::refTo(holder ? holder->getComponent<engine::Camera>() : nullptr);
    if (!c) {
        engine::Log::write("ScreenScaler: no camera");
        return;
    }
    c->orthographicSize = 3.84f;
    const engine::Vec3 at = c->transform().position();
    corner_ = {at.x - 5.12f, at.y - 3.84f};
    // What starts with the scene (a title's drop-in) sees the frame as it will be drawn.
    update();
}

void ScreenScaler::update() {
    screenWidth = engine::Screen::width();
    screenHeight = engine::Screen::height();
    widthRatio = static_cast<float>(screenWidth) / static_cast<float>(originalWidth);
    heightRatio = static_cast<float>(screenHeight) / static_cast<float>(originalHeight);
    transform().setLocalScale({widthRatio, heightRatio, 1.0f});
    if (engine::Camera* cam = c.get()) {
        cam->orthographicSize = static_cast<float>(screenHeight) * 0.5f / 100.0f;
        const engine::Vec2 centre{corner_.x + static_cast<float>(screenWidth) * 0.005f,
                                  corner_.y + static_cast<float>(screenHeight) * 0.005f};
        engine::Transform& view = cam->transform();
        view.setPosition({centre.x, centre.y, view.position().z});
        transform().setPosition({centre.x, centre.y, transform().position().z});
    }
    for (ScreenFit* fit : gameObject().getComponentsInChildren<ScreenFit>()) {
        fit->apply({widthRatio, heightRatio});
    }
}

}  // namespace shell
