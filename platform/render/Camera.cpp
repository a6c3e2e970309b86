/*
 * Converts between screen pixels and world units for an orthographic view. Both conversions start
 * from worldSize, so they undo each other, and the Screen size is read anew on each call.
 * Camera::view copies a camera's settings into a CameraView.
 */
#include "platform/render/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Screen.h"

namespace engine {

Vec2 CameraView::worldSize() const {
    const float height = 2.0f * orthographicSize;
    const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    return {height * aspect, height};
}

Vec3 CameraView::screenToWorldPoint(Vec3 screen) const {
    const Vec2 size = worldSize();
    const float u = screen.x / static_cast<float>(Screen::width());
    const float v = screen.y / static_cast<float>(Screen::height());
    // Screen y runs down and world y up, hence the reversed v term: with the default view at 1024
    // x 768, pixel (0, 0) gives world x 0 and y 7.68.
    return {position.x + (u - 0.5f) * size.x, position.y + (0.5f - v) * size.y,
            position.z + screen.z};
}

Vec3 CameraView::worldToScreenPoint(Vec3 world) const {
    const Vec2 size = worldSize();
    // A view size of zero cannot be divided by; the point then lands mid-screen on that axis.
    const float u = size.x != 0.0f ? (world.x - position.x) / size.x + 0.5f : 0.5f;
    const float v = size.y != 0.0f ? 0.5f - (world.y - position.y) / size.y : 0.5f;
    return {u * static_cast<float>(Screen::width()), v * static_cast<float>(Screen::height()),
            world.z - position.z};
}

bool CameraView::showsHeight(float y) const {
    return !shownRows || (y >= shownRows->bottom && y <= shownRows->top);
}

Camera* Camera::main() {
    World* w = World::currentOrNull();
    if (!w) return nullptr;
    for (Camera* c : w->findObjectsOfType<Camera>()) {
        if (c->enabled()) return c;
    }
    return nullptr;
}

CameraView Camera::mainView() {
    Camera* c = main();
    return c ? c->view() : CameraView{};
}

CameraView Camera::view() const {
    return {transform().position(), orthographicSize, shownRows};
}

}  // namespace engine
