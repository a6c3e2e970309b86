/*
 * Turns the window size into two stretch ratios and a matching camera view, once in start() and
 * then every frame. start() first fixes the frame's corner from the camera's initial position;
 * update() then scales its own object, resizes and moves the camera, and passes the ratios to the
 * ScreenFit components below.
 */
#include "shell/menus/ScreenScaler.h"

#include <algorithm>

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
    // A second scaler leaves the slot alone, so instance() keeps returning the first.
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
    // Without a camera the corner stays at (0, 0), and update() still sets the ratios and the
    // layout but moves nothing.
    if (!c) {
        engine::Log::write("ScreenScaler: no camera");
        return;
    }
    c->orthographicSize = 3.84f;
    const engine::Vec3 at = c->transform().position();
    // Must be taken before the first update(), which moves the camera. 5.12 and 3.84 are half the
    // frame, so a camera at (5.12, 3.84) gives the corner (0, 0).
    corner_ = {at.x - 5.12f, at.y - 3.84f};
    // What starts with the scene (a title's drop-in) sees the frame as it will be drawn.
    update();
}

void ScreenScaler::update() {
    screenWidth = engine::Screen::width();
    screenHeight = engine::Screen::height();
    const float width = static_cast<float>(screenWidth);
    const float height = static_cast<float>(screenHeight);
    // Screen pixels per world unit.
    float pixelsPerUnit = 100.0f;
    if (fitFrame && width > 0 && height > 0) {
        // The tighter axis decides. A 2048 x 1536 window gives 200 pixels per unit and ratios of
        // 1; 1024 x 1536 gives min(100, 200) = 100 and a height ratio of 2. The check above keeps
        // an empty window from making this 0, which the ratios divide by.
        pixelsPerUnit = std::min(width * 100.0f / static_cast<float>(originalWidth),
                                 height * 100.0f / static_cast<float>(originalHeight));
    }
    widthRatio = width * 100.0f / pixelsPerUnit / static_cast<float>(originalWidth);
    heightRatio = height * 100.0f / pixelsPerUnit / static_cast<float>(originalHeight);
    transform().setLocalScale({widthRatio, heightRatio, 1.0f});
    if (engine::Camera* cam = c.get()) {
        // Half the window's height in world units: 768 pixels at 100 per unit give 3.84.
        cam->orthographicSize = height * 0.5f / pixelsPerUnit;
        const engine::Vec2 centre =
            fitFrame ? engine::Vec2{corner_.x + 5.12f, corner_.y + 3.84f}
                     : engine::Vec2{corner_.x + width * 0.005f, corner_.y + height * 0.005f};
        engine::Transform& view = cam->transform();
        view.setPosition({centre.x, centre.y, view.position().z});
        // A window taller than the frame shows the world only across the frame's height: what
        // the scene parks above or below the frame stays out of view, as at 4:3.
        const bool taller = fitFrame && heightRatio > 1.0f + 1e-4f;
        if (taller) {
            cam->shownRows = engine::CameraView::Rows{corner_.y, corner_.y + 7.68f};
        } else {
            cam->shownRows.reset();
        }
        transform().setPosition({centre.x, centre.y, transform().position().z});
    }
    // Done last, with this frame's ratios, so the children never wait a frame for the new stretch.
    for (ScreenFit* fit : gameObject().getComponentsInChildren<ScreenFit>()) {
        fit->apply({widthRatio, heightRatio});
    }
}

}  // namespace shell
