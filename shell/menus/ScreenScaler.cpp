#include "shell/menus/ScreenScaler.h"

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
}

void ScreenScaler::update() {
    screenWidth = engine::Screen::width();
    screenHeight = engine::Screen::height();
    widthRatio = static_cast<float>(screenWidth) / static_cast<float>(originalWidth);
    heightRatio = static_cast<float>(screenHeight) / static_cast<float>(originalHeight);
    transform().setLocalScale({widthRatio, heightRatio, 1.0f});
    if (engine::Camera* cam = c.get()) {
        cam->orthographicSize = static_cast<float>(screenHeight) * 0.5f / 100.0f;
    }
}

}  // namespace shell
